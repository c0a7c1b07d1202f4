// The script driver on the fixture art.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "Driver.h"
#include "Fixture.h"

namespace {

// The result of one script: the driver's return code and all that it printed. In these tests 0
// means that all went through, 1 that an expectation or a target failed, and 2 that the input was
// bad.
struct Outcome {
    int code;
    std::string out;
};

// A world standing on frame 2, where the panel and its button first exist, with a driver on top.
// The base class is built before the members, so the stage and the fakes are ready when the driver
// takes them.
struct DriverWorld : fixture::World {
    pf::ScriptDriver driver{stage, fakes};
    int taps = 0;
    DriverWorld() {
        root->gotoAndStop(2);
        // One tap leaves three traces: the count for the C++ checks, the new text for "expect txt
        // text", and a sound for "expect event sound".
        root->child("panel")->child("btn")->on(pf::MouseEv::Tap, "t", [this](const pf::MouseEvent&) {
            ++taps;
            root->child("panel")->child("txt")->setText(std::to_string(taps));
            fakes.sound.play("Button");
        });
    }
    Outcome run(const std::string& script) {
        std::ostringstream out;
        int code = driver.runText("test.script", script, out);
        return {code, out.str()};
    }
};

}  // namespace

TEST(ScriptDriver, PassingScriptTapsWaitsAndExpects) {
    DriverWorld w;
    // The sound of the tap is matched by the first event line and is then used up, so "expect no
    // event sound" holds right after it. The wait of 1000 ms is ten frames at 10 fps. Starting
    // from frame 1, anim goes round its four frames twice and then two further, which is frame 3.
    Outcome r = w.run(R"(# a comment line
tap panel/btn
expect txt text "1"
expect event sound Button
expect no event sound
expect root label a2
expect panel visible
expect cover hidden
expect top absent
expect btn at 410 10
wait 1000
expect anim frame 3
expect unlocked
)");
    EXPECT_EQ(r.code, 0) << r.out;
    // Ten expect lines; the tap and the wait are not counted.
    EXPECT_NE(r.out.find("10 passed, 0 failed"), std::string::npos) << r.out;
}

TEST(ScriptDriver, AFailedExpectationSaysWhereAndWhatWasFound) {
    DriverWorld w;
    // The field starts as "0", so the first line fails. The second is still played and counted: a
    // failed expectation does not end the script.
    Outcome r = w.run("expect txt text \"5\"\nexpect panel visible\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("test.script:1: expect txt text \"5\": found text \"0\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 passed, 1 failed"), std::string::npos) << r.out;
}

TEST(ScriptDriver, BadLinesStopWithCodeTwo) {
    // Unknown commands, wrong or missing arguments, an unquoted text, an unclosed quote and
    // surplus words all have to be refused. A day is 86400000 ms, so 86400001 is the first whole
    // number past the limit.
    for (const char* bad : {"jump 3", "wait soon", "expect panel purple", "key home", "tap", "expect txt text 5",
                            "network sideways", "expect store ../x empty", "expect \"open",
                            // a wait past a day of game time would play frame by frame for hours
                            "wait 1e12", "wait 86400001", "expect locked extra", "wait until unlocked now"}) {
        DriverWorld w;
        Outcome r = w.run(std::string(bad) + "\nexpect panel visible\n");
        EXPECT_EQ(r.code, 2) << bad << ": " << r.out;
        EXPECT_NE(r.out.find("test.script:1:"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("bad line"), std::string::npos) << r.out;
    }
}

// A folder or a missing file is bad input, never "0 passed, 0 failed": the summary says
// that the script cannot be read, and the reason goes to the error stream.
TEST(ScriptDriver, AScriptThatCannotBeReadIsBadInputAndSaysWhy) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dir.string(), "is a folder"},
        {(dir / "no-such-escape.script").string(), "cannot be read: No such file or directory"},
    };
    for (const auto& [path, why] : cases) {
        DriverWorld w;
        std::ostringstream out, err;
        EXPECT_EQ(w.driver.runFile(path, out, err), 2) << path;
        // The reason is looked for in the error stream and the summary in the normal output.
        // Passing two streams keeps the two apart.
        EXPECT_NE(err.str().find(path + ": " + why), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "nothing played: the script cannot be read\n");
    }
}

// The options a script carries on its first line, as the game reads them before it starts.
TEST(ScriptDriver, AScriptsFirstLineGivesItsOptions) {
    using V = std::vector<std::string>;
    // The blanks around "args:" are optional, quotes keep a blank inside one option, and a
    // carriage return at the end of the line is dropped. The second case therefore gives four
    // options, the last being a b/c.json without its quotes.
    const std::vector<std::pair<std::string, V>> cases = {
        {"#! args: --android-sim\nwait 10\n", V{"--android-sim"}},
        {"#!args:--network down --art \"a b/c.json\"\r\n", V{"--network", "down", "--art", "a b/c.json"}},
        {"#! args:\n", V{}},
        {"# args: --android-sim\n", V{}},      // a plain comment
        {"wait 10\n#! args: --android-sim\n", V{}},  // only the first line counts
        {"#! run: --android-sim\n", V{}},
        {"", V{}},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(pf::ScriptDriver::optionsOfText("x.script", text), want) << text;
    try {
        // A line that is marked as options but cannot be split throws, unlike a line without the
        // mark, which just gives an empty list.
        pf::ScriptDriver::optionsOfText("x.script", "#! args: --art \"open\n");
        ADD_FAILURE() << "an unclosed quote is a bad line";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("x.script:1: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("unclosed quote"), std::string::npos) << e.what();
    }
    // The line is a comment to the script itself.
    DriverWorld w;
    Outcome r = w.run("#! args: --android-sim\nexpect panel visible\n");
    EXPECT_EQ(r.code, 0) << r.out;
    // A missing file gives no options and no exception here. The failure to read it is reported by
    // runFile.
    EXPECT_TRUE(pf::ScriptDriver::optionsOf("/no/such/escape.script").empty());
}

TEST(ScriptDriver, TargetsMustBeUniqueAndOnTheStage) {
    DriverWorld w;
    // A name that matches nothing is a failed step with code 1, not a bad line with code 2, as the
    // line itself is well formed.
    Outcome r = w.run("tap Nowhere\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("no clip \"Nowhere\""), std::string::npos) << r.out;

    DriverWorld masked;
    // The item starts at stage x 250 and the strip's mask shows only 100 to 200. It is a child of
    // the strip and has bounds, but no part of it can be tapped.
    Outcome m = masked.run("tap strip/item2\n");
    EXPECT_EQ(m.code, 1);
    EXPECT_NE(m.out.find("root/strip/item2 is not on the stage"), std::string::npos) << m.out;
}

TEST(ScriptDriver, TapsWhereTheTargetItselfTakesThePress) {
    // The button is at 410..510 x 10..60; its sibling "cover" is drawn above it.
    struct Case {
        const char* what;
        double coverX;  // the cover's x in the panel (the button's is 10); NAN: it stays hidden
        bool tapped;
    };
    // The cover is as large as the button and at the same height, so its x alone decides what
    // stays free: 60 leaves stage x 410 to 460, 12 leaves a sliver from 410 to 412, and 10 leaves
    // nothing.
    for (const Case& c : {Case{"cover hidden", NAN, true}, Case{"right half covered", 60, true},
                          Case{"all but a sliver covered", 12, true}, Case{"wholly covered", 10, false}}) {
        DriverWorld w;
        pf::ClipPtr cover = w.root->child("panel")->child("cover");
        int coverTaps = 0;
        cover->on(pf::MouseEv::Tap, "t", [&](const pf::MouseEvent&) { ++coverTaps; });
        if (!std::isnan(c.coverX)) {
            cover->visible = true;
            cover->x = c.coverX;
        }
        // The second line only presses and does not release, so a script that passes still counts
        // one tap. It also shows that a short name finds the button as the path does.
        Outcome r = w.run("tap panel/btn\npress btn\n");
        EXPECT_EQ(coverTaps, 0) << c.what;
        if (c.tapped) {
            EXPECT_EQ(r.code, 0) << c.what << ": " << r.out;
            EXPECT_EQ(w.taps, 1) << c.what;
            if (!std::isnan(c.coverX)) {
                // The pointer must have gone left of the cover's edge, which is at 400 for the
                // panel plus the cover's x: below 412 in the sliver case. The middle of the
                // button, 460, would hit the cover there.
                EXPECT_LT(w.stage.pointer().x, 400 + c.coverX) << c.what;
            }
        } else {
            EXPECT_EQ(r.code, 1) << c.what;
            EXPECT_EQ(w.taps, 0) << c.what;
            EXPECT_NE(r.out.find("test.script:1: tap panel/btn: root/panel/btn is covered"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("by root/panel/cover ("), std::string::npos) << r.out;
        }
    }
    // A parent that takes its children's presses for them stands in for the child.
    DriverWorld w;
    int panelTaps = 0;
    w.root->child("panel")->mouseChildren = false;
    w.root->child("panel")->on(pf::MouseEv::Tap, "t", [&](const pf::MouseEvent&) { ++panelTaps; });
    Outcome r = w.run("tap btn\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(panelTaps, 1);
}

TEST(ScriptDriver, WaitUntilLetsTimePassFrameByFrame) {
    DriverWorld w;
    // The timeout falls due in the middle of the wait, at 2500 ms. Frames last 100 ms, so the wait
    // should end within a frame or two of it, hence the bounds 2500 and 2700.
    w.stage.scheduler().setTimeout(2500, [&] { w.root->gotoAndStop("a4"); });
    Outcome r = w.run("wait until root label a4\nexpect txt text \"0\"\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_GE(w.stage.now(), 2500);
    EXPECT_LT(w.stage.now(), 2700);
    // The root is stopped on a4 and nothing moves it back, so this wait runs to its limit of 60 s
    // of game time and counts as a failure, code 1.
    Outcome never = w.run("wait until root label a1\n");
    EXPECT_EQ(never.code, 1);
    EXPECT_NE(never.out.find("still not so after 60 s"), std::string::npos) << never.out;
}

TEST(ScriptDriver, DragPressesMovesOverFramesAndReleases) {
    DriverWorld w;
    std::vector<std::string> log;
    pf::ClipPtr btn = w.root->child("panel")->child("btn");
    btn->on(pf::MouseEv::Press, "p", [&](const pf::MouseEvent&) { log.push_back("press"); });
    // Listening on the root catches the release wherever it lands, and the target of the event
    // names the clip under the pointer.
    w.root->on(pf::MouseEv::Release, "r", [&](const pf::MouseEvent& e) {
        log.push_back("release at " + std::to_string(static_cast<int>(e.stageX)) + " on " + e.target->name());
    });
    double before = w.stage.now();
    Outcome r = w.run("drag panel/btn anim\n");
    EXPECT_EQ(r.code, 0) << r.out;
    // anim spans stage x 300 to 340, so the drag ends at its middle, 320.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release at 320 on anim"}));
    EXPECT_GT(w.stage.now(), before);
    // Press and release fell on different clips, so the button gets no Tap.
    EXPECT_EQ(w.taps, 0);
}

TEST(ScriptDriver, KeysLifecycleNetworkAndStores) {
    DriverWorld w;
    int keys = 0, back = 0, front = 0, changes = 0;
    w.fakes.app.keyDown.connect(&keys, [&](pf::KeyEvent& e) {
        ++keys;
        e.preventDefault();
    });
    w.fakes.app.deactivated.connect(&back, [&] { ++back; });
    w.fakes.app.stageActivated.connect(&front, [&] { ++front; });
    w.fakes.network.changed.connect(&changes, [&](const std::vector<pf::NetInterface>&) { ++changes; });
    auto store = w.fakes.stores.open("Zorvi1");
    // The value is written straight into the fake store, and the script then reads it by store
    // name and key. The store "other" was not filled, and the script expects it to be empty.
    store->set("HIT_ID_ARR", pf::Value::parse(R"(["", 1, 0])"));
    Outcome r = w.run(R"(key back
key menu
background
foreground
network down
network none
expect store Zorvi1 key HIT_ID_ARR ["", 1, 0]
expect store other empty
expect no event exit
)");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
    // Each of the two network lines raises the signal once.
    EXPECT_EQ(changes, 2);
    // After "network none" there is still a list, whose first entry is inactive. The check must
    // stop the test if the list is absent, since the next line reads through it.
    ASSERT_TRUE(w.fakes.network.list);
    EXPECT_FALSE(w.fakes.network.list->at(0).active);
}

TEST(ScriptDriver, IncludePlaysAnotherScriptAndNamesItsLines) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("driver-include-" + std::to_string(::getpid()));
    fs::create_directories(dir / "parts");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // driver reads it. The second line is meant to fail: one tap makes the text "1", not "9".
    std::ofstream(dir / "parts" / "tap.script") << "tap panel/btn\nexpect txt text \"9\"\n";
    // The path is given relative to the folder of the including script.
    std::ofstream(dir / "main.script") << "include parts/tap.script\nexpect txt text \"1\"\n";
    std::ofstream(dir / "loop.script") << "include loop.script\n";
    DriverWorld w;
    std::ostringstream out;
    int code = w.driver.runFile((dir / "main.script").string(), out);
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.str().find("tap.script:2: expect txt text \"9\": found text \"1\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 passed, 1 failed"), std::string::npos) << out.str();

    DriverWorld folder;
    std::ofstream(dir / "folder.script") << "include parts\n";
    std::ostringstream folderOut;
    EXPECT_EQ(folder.driver.runFile((dir / "folder.script").string(), folderOut), 2);
    EXPECT_NE(folderOut.str().find("parts is a folder"), std::string::npos) << folderOut.str();

    DriverWorld loop;
    std::ostringstream loopOut;
    // The script includes itself, so only a limit on the depth ends it, and that counts as bad
    // input.
    EXPECT_EQ(loop.driver.runFile((dir / "loop.script").string(), loopOut), 2);
    EXPECT_NE(loopOut.str().find("nested too deep"), std::string::npos) << loopOut.str();
    fs::remove_all(dir);
}

TEST(ScriptDriver, AfterTheGameClosesOnlyExpectationsAndARestartGoOn) {
    DriverWorld w;
    int restarts = 0;
    // The driver asks this to learn whether the game has closed.
    w.driver.stopped = [&] { return w.fakes.app.closed; };
    w.driver.restart = [&]() -> std::string {
        ++restarts;
        // This has to be reset, or stopped would go on holding back the commands after the
        // restart.
        w.fakes.app.closed = false;
        return "";
    };
    w.fakes.app.keyDown.connect(&restarts, [&](pf::KeyEvent& e) {
        e.preventDefault();
        w.fakes.app.close();
    });
    // The first back key closes the app, yet the exit event is still checked. After the restart
    // the tap sets the text to "1", which is the second pass. The next back key closes the app
    // again, since the handler is still connected: the tap is skipped and the last line, which
    // asks a clip for "9", counts neither as passed nor as failed.
    Outcome r = w.run("key back\nexpect event exit\nrestart\ntap panel/btn\nexpect txt text \"1\"\nkey back\ntap panel/btn\nexpect txt text \"9\"\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(w.taps, 1);  // the tap after the second close was not played
    EXPECT_NE(r.out.find("2 passed, 0 failed"), std::string::npos) << r.out;
}
