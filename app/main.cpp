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
    bool help = false;
    bool version = false;
};

const char* const kUsage =
    "usage: escape [--data-dir DIR] [--network up|down] [--android-sim] [--art PATH | --art-over PATH]... [--assets DIR]\n"
    "       escape --headless --script FILE [--data-dir DIR] [--network up|down] [--android-sim] [--art PATH | --art-over PATH]...\n"
    "              [--assets DIR]\n"
    "       escape -h | --help | --version\n";

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "escape: " << why << "\n" << kUsage;
    std::exit(2);
}

// The options, each with what --help says of it (the README's table says the same).
struct Flag {
    const char* name;
    const char* alias;  // a short name, or null
    const char* value;  // what the option takes, or null for a switch
    const char* what;
    void (*take)(Options& o, const std::string& value);
};

const Flag kFlags[] = {
    {"--data-dir", nullptr, "DIR", "keep the saved games in DIR instead of $XDG_DATA_HOME/escape (or ~/.local/share/escape)",
     [](Options& o, const std::string& v) { o.dataDir = v; }},
    {"--network", nullptr, "up|down", "pretend the network is up or down (headless: the state the run starts in)",
     [](Options& o, const std::string& v) {
         if (v != "up" && v != "down") usage("--network takes up or down");
         o.network = v;
     }},
    {"--android-sim", nullptr, nullptr, "behave as on a phone, with simulated ads (a banner, full-screen ads, hint videos)",
     [](Options& o, const std::string&) { o.androidSim = true; }},
    {"--art", nullptr, "PATH", "show the art at PATH (a folder or a file) with no game behind it; repeatable, later paths replace symbols",
     [](Options& o, const std::string& v) { o.art.push_back(v); }},
    {"--art-over", nullptr, "PATH", "play the game with the art at PATH replacing symbols of the game's own art",
     [](Options& o, const std::string& v) {
         o.art.push_back(v);
         o.artOverGame = true;
     }},
    {"--headless", nullptr, nullptr, "play a script without a window (with --script)",
     [](Options& o, const std::string&) { o.headless = true; }},
    {"--script", nullptr, "FILE", "the script that --headless plays (commands at the top of platform/Driver.h)",
     [](Options& o, const std::string& v) { o.script = v; }},
    {"--assets", nullptr, "DIR", "take the art, sounds and settings from DIR (as ESCAPE_ASSETS=DIR)",
     [](Options& o, const std::string& v) { o.assets = v; }},
    {"--help", "-h", nullptr, "print this help", [](Options& o, const std::string&) { o.help = true; }},
    {"--version", nullptr, nullptr, "print the version", [](Options& o, const std::string&) { o.version = true; }},
};

void printHelp() {
    std::cout << kUsage << "\noptions:\n";
    for (const Flag& f : kFlags) {
        std::string left = std::string(f.alias ? std::string(f.alias) + ", " : "") + f.name + (f.value ? std::string(" ") + f.value : "");
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        std::cout << "  " << left << f.what << "\n";
    }
}

// Every argument is checked before anything is done: a bad one is an error wherever it
// stands, also beside --help or --version.
Options parse(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Flag* flag = nullptr;
        for (const Flag& f : kFlags)
            if (a == f.name || (f.alias && a == f.alias)) flag = &f;
        if (!flag) usage("unknown argument \"" + a + "\"");
        std::string value;
        if (flag->value) {
            if (i + 1 >= args.size()) usage(a + " needs a value");
            value = args[++i];
        }
        flag->take(o, value);
    }
    if (o.help) {
        printHelp();
        std::exit(0);
    }
    if (o.version) {
        std::cout << "escape " ESCAPE_VERSION "\n";
        std::exit(0);
    }
    if (!o.dataDir.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(o.dataDir, ec) && !std::filesystem::is_directory(o.dataDir, ec))
            usage("--data-dir " + o.dataDir + " is not a folder");
    }
    if (o.headless && o.script.empty()) usage("--headless needs --script FILE");
    if (!o.headless && !o.script.empty()) usage("--script plays only with --headless");
    return o;
}

// The command line with the options of the script's first line after it, so that the
// script's hold (Driver.h); a relative path among them is taken from the script's folder.
std::vector<std::string> withScriptOptions(std::vector<std::string> args, const std::string& script) {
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
            pf::logError(why);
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
        pf::logError(e.what());
        std::exit(2);
    }
}

GameSettings loadTheSettings(const std::filesystem::path& assets) {
    try {
        return readSettings((assets / "settings.json").string());
    } catch (const std::exception& e) {
        pf::logError(e.what());
        std::exit(2);
    }
}

// A fresh folder of one scripted run in the temporary folder ("escape-<what>-XXXXXX"), or
// an empty path when none can be made.
std::filesystem::path freshFolder(const std::string& what) {
    std::error_code ec;
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / ("escape-" + what + "-XXXXXX")).string();
    if (ec || !mkdtemp(tmpl.data())) return {};
    return tmpl;
}

std::filesystem::path freshDataDir() {
    std::filesystem::path dir = freshFolder("script");
    if (dir.empty()) {
        std::error_code ec;
        pf::logError("cannot make a folder for the saves in " + std::filesystem::temp_directory_path(ec).string());
        std::exit(2);
    }
    return dir;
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
    // A relative screenshot path lands in $ESCAPE_OUTPUT_DIR when it is set (the tests set it),
    // and then nothing may be written outside that folder; without it, in a folder of the run's
    // own in the temporary folder, made at the first screenshot and kept. Each picture's path
    // is printed.
    std::filesystem::path shotsDir;
    driver.screenshot = [&](const std::string& file) -> std::string {
        std::filesystem::path p(file);
        const char* out = std::getenv("ESCAPE_OUTPUT_DIR");
        if (out && *out) {
            const bool climbs = std::find(p.begin(), p.end(), "..") != p.end();
            if (!p.is_relative() || climbs)
                return "screenshot \"" + file + "\": with ESCAPE_OUTPUT_DIR set, give a path inside it";
            p = std::filesystem::path(out) / p;
        } else if (p.is_relative()) {
            if (shotsDir.empty()) shotsDir = freshFolder("screenshots");
            if (shotsDir.empty()) return "screenshot \"" + file + "\": cannot make a folder for the screenshots";
            p = shotsDir / p;
        }
        std::string err = shots.write(session->stage, p.string());
        if (err.empty()) std::cout << "screenshot " << p.string() << "\n";
        return err;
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
    std::vector<std::string> args(argv + 1, argv + argc);
    Options o = parse(args);
    if (o.headless) o = parse(withScriptOptions(std::move(args), o.script));
    try {
        if (o.headless) return runScript(o);
        return runGame(o);
    } catch (const std::exception& e) {
        // A fault in the game or its art: said plainly, the saves left as they were.
        pf::logError(e.what());
        return 1;
    }
}
