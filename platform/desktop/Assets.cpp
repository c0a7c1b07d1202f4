#include "Assets.h"

#include <SDL.h>

#include <cstdlib>

namespace pf {

namespace fs = std::filesystem;

fs::path assetsBeside(const fs::path& programDir) {
    return (programDir / ESCAPE_ASSETS_FROM_PROGRAM).lexically_normal();
}

fs::path findAssets(const fs::path& chosen) {
    if (!chosen.empty()) return chosen;
    if (const char* env = std::getenv("ESCAPE_ASSETS"); env && *env) return env;
    // Without a base path (no /proc) the search starts in the working folder.
    fs::path base = ".";
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    return assetsBeside(base);
}

std::string checkAssets(const fs::path& dir) {
    const std::string where = "the game's assets folder " + dir.string();
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return where + " is missing (set ESCAPE_ASSETS or --assets DIR to the folder that holds art/, sounds/ and settings.json)";
    for (const char* part : {"art", "sounds"})
        if (!fs::is_directory(dir / part, ec)) return where + " has no " + part + "/ folder";
    if (!fs::is_regular_file(dir / "settings.json", ec)) return where + " has no settings.json";
    return {};
}

}  // namespace pf
