/*
 * Chooses one folder by precedence and checks it in a separate step. findAssets does not test
 * whether its answer exists, so a wrong choice shows up only when checkAssets is run on that path.
 * Problems come back as message text, and the first one found ends the check.
 */
#include "Assets.h"

#include <SDL.h>

#include <cstdlib>

namespace pf {

namespace fs = std::filesystem;

fs::path assetsBeside(const fs::path& programDir) {
    // Folds the path as text only: links are not followed and the folder need not exist.
    return (programDir / ESCAPE_ASSETS_FROM_PROGRAM).lexically_normal();
}

fs::path findAssets(const fs::path& chosen) {
    if (!chosen.empty()) return chosen;
    if (const char* env = std::getenv("ESCAPE_ASSETS"); env && *env) return env;
    // Without a base path (no /proc) the search starts in the working folder.
    fs::path base = ".";
    // SDL hands over ownership of the string, so it is copied into base before being freed.
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    return assetsBeside(base);
}

std::string checkAssets(const fs::path& dir) {
    const std::string where = "the game's assets folder " + dir.string();
    const std::string hint = " (set ESCAPE_ASSETS or --assets DIR to the folder that holds art/, sounds/ and settings.json)";
    std::error_code ec;
    // What stands at a path that should be a folder or a file: "" when it is one.
    auto wrong = [&](const fs::path& p, bool folder) -> std::string {
        // The error code overload does not throw. A status that cannot be read, for example behind
        // a closed folder, also ends up as "missing".
        const fs::file_status st = fs::status(p, ec);
        if (!fs::exists(st)) return "missing";
        if (folder && !fs::is_directory(st)) return "not a folder";
        if (!folder && !fs::is_regular_file(st)) return fs::is_directory(st) ? "a folder, not a file" : "not a plain file";
        return {};
    };
    if (std::string w = wrong(dir, true); !w.empty()) return where + " is " + w + hint;
    for (const char* part : {"art", "sounds"}) {
        if (std::string w = wrong(dir / part, true); w == "missing") return where + " has no " + part + "/ folder";
        else if (!w.empty()) return where + ": " + part + " is " + w;
    }
    if (std::string w = wrong(dir / "settings.json", false); w == "missing") return where + " has no settings.json";
    else if (!w.empty()) return where + ": settings.json is " + w;
    return {};
}

}  // namespace pf
