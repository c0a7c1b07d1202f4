// Puts arbitrary bytes in place of a save file and opens the store over it. The store must
// load it or set it aside whole, and never crash, hang or lose the bad file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "FileStore.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = [] {
        std::string t = (fs::temp_directory_path() / "escape-store-fuzz-XXXXXX").string();
        if (!::mkdtemp(t.data())) std::abort();
        std::cerr.rdbuf(nullptr);  // each broken file is reported; thousands a second are noise
        return fs::path(t);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& dir = folder();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    {
        std::ofstream out(dir / "Zorvi1.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    pf::FileStoreService service(dir);
    auto store = service.open("Zorvi1");
    if (store->size() == 0) {
        // Set aside: the bad bytes are kept whole next to where they were.
        bool kept = false;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename().string().rfind("Zorvi1.json.corrupt-", 0) != 0) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            kept = s.str() == std::string(reinterpret_cast<const char*>(data), size);
        }
        if (!kept && fs::exists(dir / "Zorvi1.json")) {
            std::ifstream in(dir / "Zorvi1.json", std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            kept = s.str() == std::string(reinterpret_cast<const char*>(data), size);  // "{}" holds no key
        }
        if (!kept) __builtin_trap();
        return 0;
    }
    // Loaded: every key reads back, and a flush writes what a new store reads the same.
    for (const auto& k : store->keys())
        if (!store->get(k)) __builtin_trap();
    const std::string first = static_cast<pf::FileStore&>(*store).serialized();
    if (!store->flush()) __builtin_trap();
    pf::FileStoreService again(dir);
    if (static_cast<pf::FileStore&>(*again.open("Zorvi1")).serialized() != first) __builtin_trap();
    return 0;
}
