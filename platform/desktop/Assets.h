#pragma once
// The game's assets folder: its art (art/), its sounds (sounds/) and the settings of the
// build (settings.json).
//
// The folder is found from the game's own program (SDL's base path), the way the install lays
// it out: the program in bin/, the folder in share/escape/. The build folder repeats that
// layout, so the game runs from the build folder, from an install prefix and from a moved
// copy of either. The --assets option, or else the environment variable ESCAPE_ASSETS, names
// another folder (for trying changed art without a build). A folder that is missing, is not a
// folder, or lacks one of its three parts (or holds it as the wrong kind of file) is refused
// with a message naming the folder, the part and what stands there.

#include <filesystem>
#include <string>

namespace pf {

// `chosen` when not empty, else $ESCAPE_ASSETS when set and not empty, else the folder
// beside the program.
std::filesystem::path findAssets(const std::filesystem::path& chosen = {});

// The folder beside a program in `programDir` (what findAssets uses, SDL's base path given).
std::filesystem::path assetsBeside(const std::filesystem::path& programDir);

// Empty when `dir` holds art/, sounds/ and settings.json; otherwise what is wrong, naming `dir`.
std::string checkAssets(const std::filesystem::path& dir);

}  // namespace pf
