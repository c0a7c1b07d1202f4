// Feeds the art loader arbitrary bytes as one art file. It must answer each with a library
// or an ArtError; anything else (a crash, a hang, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Art.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto art = pf::loadArtFromStrings({{"fuzz.json", text}});
        // What loads must hold together: every placement names a symbol within its frames.
        for (const auto& [name, sym] : art->symbols)
            for (const auto& p : sym->children)
                if (!p.symbol || p.from < 1 || p.to > sym->frames || p.from > p.to) __builtin_trap();
    } catch (const pf::ArtError&) {
    }
    return 0;
}
