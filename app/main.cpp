// The game's entry: a window for a person, or the script driver headless.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Art.h"
#include "Driver.h"
#include "Fakes.h"
#include "Stage.h"

namespace {

struct Options {
    bool headless = false;
    std::string script;
    std::vector<std::string> art;
    std::string dataDir;
    std::string network;
    bool androidSim = false;
};

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "escape: " << why << "\n"
              << "usage: escape [--data-dir DIR] [--network up|down] [--android-sim] [--art PATH]...\n"
              << "       escape --headless --script FILE [--data-dir DIR] [--android-sim] [--art PATH]...\n";
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " needs a value");
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--script") o.script = value();
        else if (a == "--art") o.art.push_back(value());
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--network") {
            o.network = value();
            if (o.network != "up" && o.network != "down") usage("--network takes up or down");
        } else if (a == "--android-sim") o.androidSim = true;
        else usage("unknown argument \"" + a + "\"");
    }
    if (o.headless && o.script.empty()) usage("--headless needs --script FILE");
    return o;
}

int runScript(const Options& o) {
    std::shared_ptr<const pf::Art> art;
    try {
        art = pf::loadArtPaths(o.art);
    } catch (const pf::ArtError& e) {
        std::cerr << "escape: " << e.what() << "\n";
        return 2;
    }
    pf::FakeServices fakes;
    fakes.app.android = o.androidSim;
    pf::Services services = fakes.services();
    pf::Stage stage(art, &services);
    stage.createRoot();
    pf::ScriptDriver driver(stage, fakes);
    driver.stopped = [&] { return fakes.app.closed; };
    return driver.runFile(o.script, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    if (o.art.empty()) usage("the game itself is not wired yet; give --art PATH");
    if (o.headless) return runScript(o);
    usage("the window is not wired yet");
}
