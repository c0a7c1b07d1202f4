// Puts arbitrary bytes in place of a save file and opens the store over it. The store must
// load it or set it aside whole, and never crash, hang or lose the bad file.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// Each input gets a fresh folder in the temporary folder, removed when the input is done, so a
// run that ends between inputs leaves nothing. A run stopped in the middle of an input (^C, a
// crash) leaves that input's folder: the next run removes the folders of runs that are gone.
const std::string kPrefix = "escape-store-fuzz-";

struct Folder {
    fs::path path;
    Folder() {
        std::string t = (fs::temp_directory_path() / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
        if (!::mkdtemp(t.data())) std::abort();
        path = t;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // each broken file is reported; thousands a second are noise
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(e.path(), ec);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Folder folder;
    const fs::path& dir = folder.path;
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
