// The game's entry: a window for a person, or the script driver headless.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Art.h"
#include "Assets.h"
#include "DesktopServices.h"
#include "Driver.h"
#include "FileStore.h"
#include "GameArt.h"
#include "Renderer.h"
#include "Window.h"
#include "Fakes.h"
#include "Levels.h"
#include "Log.h"
#include "MainClass.h"
#include "Settings.h"
#include "Stage.h"

namespace {

struct Options {
    bool headless = false;
    std::string script;
    std::vector<std::string> art;
    std::string dataDir;
    std::string network;
    std::string assets;        // --assets: the game's assets folder, for trying changed art
    bool androidSim = false;
    bool artOverGame = false;  // --art-over: the paths replace symbols of the game's art
};

const char* const kUsage =
    "usage: escape [--data-dir DIR] [--network up|down] [--android-sim] [--art PATH | --art-over PATH]... [--assets DIR]\n"
    "       escape --headless --script FILE [--data-dir DIR] [--network up|down] [--android-sim] [--art PATH | --art-over PATH]...\n"
    "              [--assets DIR]\n"
    "       escape --help | --version\n";

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "escape: " << why << "\n" << kUsage;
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
        if (a == "--help") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (a == "--version") {
            std::cout << "escape " ESCAPE_VERSION "\n";
            std::exit(0);
        }
        if (a == "--headless") o.headless = true;
        else if (a == "--script") o.script = value();
        else if (a == "--art") o.art.push_back(value());
        else if (a == "--art-over") {
            o.art.push_back(value());
            o.artOverGame = true;
        }
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--assets") o.assets = value();
        else if (a == "--network") {
            o.network = value();
            if (o.network != "up" && o.network != "down") usage("--network takes up or down");
        } else if (a == "--android-sim") o.androidSim = true;
        else usage("unknown argument \"" + a + "\"");
    }
    if (o.headless && o.script.empty()) usage("--headless needs --script FILE");
    if (!o.headless && !o.script.empty()) usage("--script plays only with --headless");
    return o;
}

// The command line with the options of the script's first line after it, so that the
// script's hold (Driver.h); a relative path among them is taken from the script's folder.
std::vector<std::string> withScriptOptions(int argc, char** argv, const std::string& script) {
    std::vector<std::string> args(argv, argv + argc);
    std::vector<std::string> own;
    try {
        own = pf::ScriptDriver::optionsOf(script);
    } catch (const std::exception& e) {
        usage(e.what());
    }
    const std::filesystem::path base = std::filesystem::path(script).parent_path();
    for (std::size_t i = 0; i < own.size(); ++i) {
        const std::string& a = own[i];
        if (a == "--headless" || a == "--script" || a == "--help" || a == "-h" || a == "--version")
            usage(script + ":1: " + a + " is not for a script's first line");
        args.push_back(a);
        if ((a == "--art" || a == "--art-over" || a == "--data-dir" || a == "--assets") && i + 1 < own.size()) {
            const std::filesystem::path path(own[++i]);
            args.push_back(path.is_relative() ? (base / path).string() : path.string());
        }
    }
    return args;
}

// Whether the game plays: not when --art alone shows art with no game behind it.
bool withGame(const Options& o) { return o.art.empty() || o.artOverGame; }

// The game's assets folder; when the game plays, one that lacks a part ends the start.
std::filesystem::path theAssets(const Options& o) {
    std::filesystem::path dir = pf::findAssets(o.assets);
    if (withGame(o)) {
        if (std::string why = pf::checkAssets(dir); !why.empty()) {
            pf::log(why);
            std::exit(2);
        }
    }
    return dir;
}

// The game's own art, or the art given with --art (a fixture with no game behind it).
std::shared_ptr<const pf::Art> loadTheArt(const Options& o, const std::filesystem::path& assets) {
    try {
        if (!withGame(o)) return pf::loadArtPaths(o.art);
        std::vector<std::string> paths{(assets / "art").string()};
        paths.insert(paths.end(), o.art.begin(), o.art.end());
        auto art = pf::loadArtPaths(paths);
        pf::checkArtNeeds(*art, gameArtNeeds());  // art lacking a name the game looks up is refused here
        return art;
    } catch (const pf::ArtError& e) {
        pf::log(e.what());
        std::exit(2);
    }
}

GameSettings loadTheSettings(const std::filesystem::path& assets) {
    try {
        return readSettings((assets / "settings.json").string());
    } catch (const std::exception& e) {
        pf::log(e.what());
        std::exit(2);
    }
}

// A fresh folder for the saves of one scripted run.
std::filesystem::path freshDataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "escape-script-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        pf::log("cannot make a folder for the saves in " + std::filesystem::temp_directory_path().string());
        std::exit(2);
    }
    return tmpl;
}

int runScript(const Options& o) {
    const auto assets = theAssets(o);
    auto art = loadTheArt(o, assets);
    pf::FakeServices fakes;
    fakes.answerAsDesktop(o.androidSim);
    // --network sets the state the game starts with; the script's network lines move it on.
    if (!o.network.empty()) fakes.network.list = std::vector<pf::NetInterface>{{"eth0", o.network == "up"}};
    // Saves go to real files, but never into the player's own folder.
    const bool ownDir = o.dataDir.empty();
    const std::filesystem::path dir = ownDir ? freshDataDir() : std::filesystem::path(o.dataDir);
    const bool game = withGame(o);
    const GameSettings settings = game ? loadTheSettings(assets) : GameSettings{};

    // One run of the application: its stores read afresh from the folder, its stage, its game.
    struct Session {
        pf::FileStoreService stores;
        pf::Services services;
        pf::Stage stage;
        std::unique_ptr<MainClass> game;
        Session(const std::filesystem::path& d, pf::Services s, std::shared_ptr<const pf::Art> a)
            : stores(d), services(with(s, &stores)), stage(std::move(a), &services) {}
        static pf::Services with(pf::Services s, pf::StoreService* st) {
            s.stores = st;
            return s;
        }
    };
    auto boot = [&] {
        auto s = std::make_unique<Session>(dir, fakes.services(), art);
        if (game) s->game = std::make_unique<MainClass>(s->stage, s->services, settings, makeLevelFactory());
        else s->stage.createRoot();
        return s;
    };
    auto session = boot();
    pf::ScriptDriver driver(session->stage, fakes);
    driver.stopped = [&] { return fakes.app.closed; };
    driver.restart = [&]() -> std::string {
        session.reset();
        fakes.app.closed = false;
        session = boot();
        driver.setStage(session->stage);
        return "";
    };
    pf::Screenshots shots;  // one off-screen renderer for every picture of the run
    // A relative screenshot path lands in $ESCAPE_OUTPUT_DIR when it is set (the tests set it);
    // then nothing may be written outside that folder.
    driver.screenshot = [&](const std::string& file) -> std::string {
        std::filesystem::path p(file);
        const char* out = std::getenv("ESCAPE_OUTPUT_DIR");
        if (out && *out) {
            const bool climbs = std::find(p.begin(), p.end(), "..") != p.end();
            if (!p.is_relative() || climbs)
                return "screenshot \"" + file + "\": with ESCAPE_OUTPUT_DIR set, give a path inside it";
            p = std::filesystem::path(out) / p;
        }
        return shots.write(session->stage, p.string());
    };
    int code = driver.runFile(o.script, std::cout, std::cerr);
    session.reset();
    if (ownDir) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return code;
}

int runGame(const Options& o) {
    const auto assets = theAssets(o);
    auto art = loadTheArt(o, assets);
    pf::DesktopOptions d;
    d.soundsDir = (assets / "sounds").string();
    d.dataDir = o.dataDir;
    d.network = o.network == "up" ? pf::NetworkForce::Up : o.network == "down" ? pf::NetworkForce::Down : pf::NetworkForce::None;
    d.androidSim = o.androidSim;
    pf::DesktopServices desk(d);
    pf::Services services = desk.services();
    pf::Stage stage(art, &services);
    desk.attach(stage);
    std::unique_ptr<MainClass> game;
    if (withGame(o)) game = std::make_unique<MainClass>(stage, services, loadTheSettings(assets), makeLevelFactory());
    else stage.createRoot();
    pf::WindowOptions w;
    w.iconPath = (assets / "icon.png").string();
    int code = pf::runWindow(stage, desk, w);
    game.reset();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    if (o.headless) {
        std::vector<std::string> args = withScriptOptions(argc, argv, o.script);
        std::vector<char*> words;
        for (auto& a : args) words.push_back(a.data());
        o = parse(static_cast<int>(words.size()), words.data());
    }
    try {
        if (o.headless) return runScript(o);
        return runGame(o);
    } catch (const std::exception& e) {
        // A fault in the game or its art: said plainly, the saves left as they were.
        pf::log(e.what());
        return 1;
    }
}
