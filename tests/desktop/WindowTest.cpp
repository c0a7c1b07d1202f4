// The window loop, driven by events put in SDL's queue before it starts (the dummy video
// driver needs no display): clicks reach the stage in stage units, keys go out as the
// game's keys, and the loop ends by the close button, an uncancelled back key or the game.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "DesktopServices.h"
#include "Helpers.h"
#include "Renderer.h"
#include "Stage.h"
#include "Window.h"

using namespace pf;

namespace {

const std::string kScene = std::string(ESCAPE_TESTS_DIR) + "/fixtures/desktop/scene.json";

// Declare it before the Game in a test: the queue takes events only once SDL is initialised, and
// destruction in reverse order then closes the video subsystem last.
struct SdlVideo {
    SdlVideo() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
    ~SdlVideo() {
        // SDL counts the inits of a subsystem, so a quit without a successful init would take away
        // someone else's.
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok = false;
};

// Only the button member of the event union is filled, so type must be SDL_MOUSEBUTTONDOWN or
// SDL_MOUSEBUTTONUP. A click takes two calls, one of each.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The scancode is all that names the key; keysym.sym stays 0, so the loop must read the scancode.
// No key-up is ever pushed.
void pushKey(SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

// A pushed motion does not change the mouse state SDL keeps, so the position reaches the loop only
// through the event itself.
void pushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// A wait of the loop on virtual time: as SDL's, it ends at once when an event is queued.
void waitUnlessQueued(double& clock, int ms) {
    // The check below sees only what is already in the queue, so whatever the driver has gathered
    // is brought in first.
    SDL_PumpEvents();
    // At least 1 ms passes even for a wait of 0, or the loop could turn for ever at one moment of
    // virtual time.
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) clock += std::max(ms, 1);
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// The order of the members matters: desk needs the path of dir, services come from desk, and stage
// keeps company with both. They are built in this order and destroyed in reverse.
struct Game {
    desktest::TempDir dir;
    DesktopServices desk;
    Services services;
    Stage stage;
    ClipPtr root;
    int taps = 0;
    std::vector<Key> keys;
    std::vector<std::string> app;  // application events, in order

    // Tests that need simBanner() pass true and assert that it gave a pointer.
    explicit Game(bool androidSim = false)
        : desk(DesktopOptions{dir.path, NetworkForce::Up, androidSim, {}, {}}),
          services(desk.services()),
          stage(loadArt(kScene), &services) {
        desk.attach(stage);
        root = stage.createRoot();
        root->child("panel")->on(MouseEv::Tap, "test", [this](const MouseEvent&) { ++taps; });
        // Connected before runWindow is called, so what the loop itself raises is recorded, from
        // its start to its end.
        desk.app.activated.connect(this, [this] { app.push_back("activated"); });
        desk.app.deactivated.connect(this, [this] { app.push_back("deactivated"); });
    }
    // The game cancels the back key's default, as the shell does once it is running.
    void cancelBack() {
        desk.app.keyDown.connect(this, [this](KeyEvent& e) {
            keys.push_back(e.key);
            if (e.key == Key::Back) e.preventDefault();
        });
    }
    // The back key is recorded but not cancelled, so its default, the end of the loop, takes
    // place. A test picks either this or cancelBack.
    void recordKeys() {
        desk.app.keyDown.connect(this, [this](KeyEvent& e) { keys.push_back(e.key); });
    }
};

}  // namespace

// A plain table lookup that needs no SdlVideo. Return, F2 and A stand for the keys without a
// meaning of their own; F2 lies between two that have one.
TEST(Window, KeysOfTheKeyboardAndOfAPhone) {
    const std::vector<std::pair<SDL_Scancode, Key>> table = {
        {SDL_SCANCODE_ESCAPE, Key::Back},    {SDL_SCANCODE_BACKSPACE, Key::Back},
        {SDL_SCANCODE_AC_BACK, Key::Back},   {SDL_SCANCODE_F1, Key::Menu},
        {SDL_SCANCODE_MENU, Key::Menu},      {SDL_SCANCODE_APPLICATION, Key::Menu},
        {SDL_SCANCODE_F3, Key::Search},      {SDL_SCANCODE_AC_SEARCH, Key::Search},
        {SDL_SCANCODE_RETURN, Key::Other},   {SDL_SCANCODE_F2, Key::Other},
        {SDL_SCANCODE_A, Key::Other},
    };
    for (const auto& [sc, key] : table) EXPECT_EQ(keyForScancode(sc), key) << SDL_GetScancodeName(sc);
}

TEST(Window, ClicksAndKeysReachTheGameAndTheCloseButtonSavesFirst) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g;
    g.cancelBack();
    pushMouse(SDL_MOUSEBUTTONDOWN, 30, 30);  // on the panel (stage units: the window is the stage's size)
    pushMouse(SDL_MOUSEBUTTONUP, 30, 30);
    pushMouse(SDL_MOUSEBUTTONDOWN, 5, 145);  // on the bare background
    pushMouse(SDL_MOUSEBUTTONUP, 30, 30);    // not a tap: pressed elsewhere
    pushKey(SDL_SCANCODE_ESCAPE);            // cancelled: the window stays
    pushKey(SDL_SCANCODE_ESCAPE, true);      // a held key repeats: not a new press
    pushKey(SDL_SCANCODE_F1);
    pushKey(SDL_SCANCODE_AC_SEARCH);
    // Queued last, so everything before it is handled first; without it nothing here would end the
    // loop.
    pushQuit();
    EXPECT_EQ(runWindow(g.stage, g.desk), 0);
    EXPECT_EQ(g.taps, 1);
    // Four presses were pushed and three are heard: the repeat of Escape adds no second Key::Back.
    EXPECT_EQ(g.keys, (std::vector<Key>{Key::Back, Key::Menu, Key::Search}));
    // back() on an empty vector is undefined, so the test stops here if no event came.
    ASSERT_FALSE(g.app.empty());
    EXPECT_EQ(g.app.back(), "deactivated");
}

TEST(Window, AnUncancelledBackKeyClosesTheWindow) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g;
    g.recordKeys();
    pushKey(SDL_SCANCODE_BACKSPACE);
    pushKey(SDL_SCANCODE_F1);  // never seen: the loop has ended
    EXPECT_EQ(runWindow(g.stage, g.desk), 0);
    EXPECT_EQ(g.keys, std::vector<Key>{Key::Back});
    ASSERT_FALSE(g.app.empty());
    EXPECT_EQ(g.app.back(), "deactivated");
    // The F1 was never taken from the queue; it is dropped here so that no later reader of the
    // queue meets it.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST(Window, TheGameClosingTheApplicationEndsTheLoopAfterDrawing) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g;
    // No WindowOptions are passed, so this run waits on the loop's own clock; 50 ms keeps it short
    // yet leaves time for a first frame.
    g.stage.scheduler().setTimeout(50, [&] { g.desk.app.close(); });
    EXPECT_EQ(runWindow(g.stage, g.desk), 0);
    EXPECT_TRUE(g.desk.app.closeRequested());
    EXPECT_FALSE(g.stage.dirty) << "the first frame was drawn";
    EXPECT_GE(g.stage.now(), 50);
}

TEST(Window, AFullScreenAdTakesTheTapThatClosesIt) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g(true);
    SimBannerAds* ads = g.desk.simBanner();
    ASSERT_NE(ads, nullptr);
    ads->setupInterstitial("unit");
    ads->loadInterstitial();
    // The ad is ready only after its delay on the stage's clock, so that time is run through
    // before showInterstitial is called.
    g.stage.advance(ads->options.interstitial.delayMs);
    ads->showInterstitial();
    ASSERT_TRUE(ads->interstitialShown());
    pushMouse(SDL_MOUSEBUTTONDOWN, 30, 30);  // closes the ad; the panel never hears it
    pushMouse(SDL_MOUSEBUTTONUP, 30, 30);
    pushMouse(SDL_MOUSEBUTTONDOWN, 30, 30);  // now the panel
    pushMouse(SDL_MOUSEBUTTONUP, 30, 30);
    pushQuit();
    EXPECT_EQ(runWindow(g.stage, g.desk), 0);
    EXPECT_FALSE(ads->interstitialShown());
    EXPECT_EQ(g.taps, 1);
    // Shown: to the background; closed: to the front again; the close button: background.
    auto first = std::find(g.app.begin(), g.app.end(), "deactivated");
    // The search for "activated" starts at the first "deactivated", so an activation from the
    // start of the loop cannot pass for the return from the ad.
    ASSERT_NE(first, g.app.end());
    EXPECT_NE(std::find(first, g.app.end(), "activated"), g.app.end());
}

// On virtual time: the loop draws a frame after each change that alters the picture, and
// none while nothing changes (a write of the value a field holds is no change).
TEST(Window, EachChangeOfThePictureDrawsOneFrameAndNothingElseDoes) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g;
    ClipPtr count = g.root->child("count"), hidden = g.root->child("hidden"), panel = g.root->child("panel");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool draws;
    };
    // The cases build on one another, so their order counts: "the same text" draws nothing only
    // because the case before it has just written 43, and "hidden" needs the clip shown before.
    const std::vector<Case> cases = {
        {"a new text", [&] { count->setText("43"); }, true},
        {"the same text", [&] { count->setText("43"); }, false},
        {"shown", [&] { hidden->visible = true; }, true},
        {"shown again", [&] { hidden->visible = true; }, false},
        {"hidden", [&] { hidden->visible = false; }, true},
        {"moved", [&] { panel->x += 5; }, true},
        {"put where it is", [&] { panel->y = panel->y; }, false},
        {"scaled", [&] { panel->scaleX = 2; }, true},
        {"glowing", [&] { panel->setGlow(true); }, true},
        {"restacked", [&] { g.root->raiseToTop(*panel); }, true},
        {"nothing", [] {}, false},
    };
    double t = 0;
    std::vector<double> frames;
    WindowOptions o;
    // The loop's clock is t, and only waitUnlessQueued moves it, so thirteen seconds of game time
    // pass without any real waiting.
    o.clockMs = [&] { return t; };
    o.waitFor = [&](int ms) { waitUnlessQueued(t, ms); };
    o.framed = [&] { frames.push_back(g.stage.now()); };
    // One change each second: case 0 at 1000 ms, case 10 at 11000. The capture is by reference, so
    // cases and clips must outlive runWindow.
    for (std::size_t i = 0; i < cases.size(); ++i)
        g.stage.scheduler().setTimeout(1000.0 * static_cast<double>(i + 1), cases[i].change);
    // With eleven cases this is 13000 ms, a second after the last case's own second has ended, so
    // closing cannot disturb its count.
    g.stage.scheduler().setTimeout(1000.0 * static_cast<double>(cases.size() + 2), [&] { g.desk.app.close(); });
    EXPECT_EQ(runWindow(g.stage, g.desk, o), 0);

    ASSERT_FALSE(frames.empty());
    // The first frame must fall before the first change, or it would be counted as drawn by case
    // 0.
    EXPECT_LT(frames.front(), 1000) << "the first frame";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double at = 1000.0 * static_cast<double>(i + 1);
        // The end is left out: a frame at exactly 2000 belongs to case 1, not to case 0.
        const auto n = std::count_if(frames.begin(), frames.end(), [&](double f) { return f >= at && f < at + 1000; });
        EXPECT_EQ(n, cases[i].draws ? 1 : 0) << cases[i].what;
    }
}

// The window's own picture is drawn again only where the stage changed, the ads over it,
// and only those rectangles are sent; after every frame the picture is the whole frame,
// ads included, as a fresh draw makes it.
TEST(Window, OnlyWhatChangedIsSentAndThePictureIsTheWholeFrame) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g(true);
    SimBannerAds* ads = g.desk.simBanner();
    ASSERT_NE(ads, nullptr);
    // The ad is shown at 7000 ms after the start and the loop closes at 10000. It must stay up
    // until then, since its end would change the picture and add a frame.
    ads->options.interstitialMs = 60000;
    ads->setupBanner("unit");
    ads->loadBanner();
    ads->setupInterstitial("unit");
    ads->loadInterstitial();
    // Both ads have to be loaded before a case places or shows them. This moves the stage's time
    // off 0, which is why the times below are counted from start.
    g.stage.advance(std::max(ads->options.banner.delayMs, ads->options.interstitial.delayMs) + 1);
    ClipPtr count = g.root->child("count"), item = g.root->child("strip")->child("item");
    // None means no frame at all, Part one frame of less than a tenth of the picture, Whole one
    // rectangle of the picture's full size.
    enum Sent { None, Part, Whole };
    struct Case {
        const char* what;
        std::function<void()> change;
        Sent sent;
    };
    // Order counts here too: the item must first slide out of sight, which changes the pixels it
    // leaves, before a second move of it can change none.
    const std::vector<Case> cases = {
        {"a new text", [&] { count->setText("7"); }, Part},
        {"a banner over the text", [&] { ads->placeBanner(0, 100); }, Whole},
        {"the text under the banner", [&] { count->setText("8"); }, Part},
        {"slid out of its mask", [&] { item->x = 200; }, Part},
        {"moved where the mask still hides it", [&] { item->x = 300; }, None},
        {"exposed",
         [] {
             // Nothing on the stage changes in this case; the event alone has to bring the whole
             // picture out again.
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_EXPOSED;
             SDL_PushEvent(&e);
         },
         Whole},
        {"a full-screen ad", [&] { ads->showInterstitial(); }, Whole},
        {"the text under it", [&] { count->setText("9"); }, Part},
    };
    struct Frame {
        double at;
        bool whole;
        long long pixels;
        int differing;
    };
    std::vector<Frame> frames;
    // The clock starts where the stage already stands, so the loop has no gap to catch up at its
    // first turn.
    double t = g.stage.now();
    const double start = t;
    WindowOptions o;
    o.clockMs = [&] { return t; };
    o.waitFor = [&](int ms) { waitUnlessQueued(t, ms); };
    o.sent = [&](SDL_Surface* picture, const std::vector<SDL_Rect>& sent) {
        // A failed ASSERT returns from this lambda only; the loop goes on, and that frame is
        // missing from frames.
        ASSERT_NE(picture, nullptr);
        const int w = picture->w, h = picture->h;
        // Whole asks for a single rectangle of full size; the same area sent in pieces would not
        // count as whole.
        Frame f{g.stage.now(), sent.size() == 1 && sent[0].w == w && sent[0].h == h, 0, 0};
        for (const auto& r : sent) f.pixels += static_cast<long long>(r.w) * r.h;
        // The same stage and ads drawn whole, afresh, into a picture like the window's.
        using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
        Surface drawn(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, picture->format->format), SDL_FreeSurface);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(drawn.get());
        {
            // The block ends the Renderer's life before the SDL renderer it draws with is
            // destroyed.
            Renderer r(sdl);
            const AdScreen now = g.desk.adScreen();
            r.draw(g.stage, w, h, &now);
            // SDL may hold drawing commands back in a batch; without the flush the surface could
            // be compared before they have reached it.
            SDL_RenderFlush(sdl);
        }
        SDL_DestroyRenderer(sdl);
        // In RGBA32 the bytes lie as red, green, blue, alpha on every machine, so both pictures
        // can be compared byte by byte whatever the window's format is.
        Surface fresh(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface),
            shown(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are stepped by pitch and not by w * 4, because a surface may pad its rows.
                const auto* a = static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch + x * 4;
                const auto* b = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4;
                // The colours must match exactly; alpha, the fourth byte, is not compared.
                const bool near = a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
                f.differing += near ? 0 : 1;
            }
        frames.push_back(f);
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        g.stage.scheduler().setTimeout(1000.0 * static_cast<double>(i + 1), cases[i].change);
    g.stage.scheduler().setTimeout(1000.0 * static_cast<double>(cases.size() + 2), [&] { g.desk.app.close(); });
    EXPECT_EQ(runWindow(g.stage, g.desk, o), 0);

    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.front().whole) << "the first frame";
    for (const Frame& f : frames) EXPECT_EQ(f.differing, 0) << "the frame at " << f.at - start << " ms";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double at = start + 1000.0 * static_cast<double>(i + 1);
        std::vector<Frame> in;
        std::copy_if(frames.begin(), frames.end(), std::back_inserter(in),
                     [&](const Frame& f) { return f.at >= at && f.at < at + 1000; });
        if (cases[i].sent == None) {
            EXPECT_TRUE(in.empty()) << cases[i].what;
            continue;
        }
        // More than one frame is as wrong as none, and in[0] below needs the one.
        ASSERT_EQ(in.size(), 1u) << cases[i].what;
        EXPECT_EQ(in[0].whole, cases[i].sent == Whole) << cases[i].what << ": " << in[0].pixels << " pixels";
        if (cases[i].sent == Part) {
            // A tenth of the 200 by 150 picture: 3000 of its 30000 pixels.
            EXPECT_LT(in[0].pixels, 200 * 150 / 10) << cases[i].what;
        }
    }
}

// The hand shows over a clip in button mode that a tap there would reach, the arrow
// elsewhere; the pointer need not move for it to change.
TEST(Window, TheHandShowsOverAButtonThatWouldTakeTheTap) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g;
    ClipPtr panel = g.root->child("panel"), glowing = g.root->child("glowing");
    panel->buttonMode = true;
    // In button mode but not visible: the mode by itself must not bring the hand.
    g.root->child("hidden")->buttonMode = true;
    g.root->child("strip")->child("item")->buttonMode = true;
    // x and y are copied into the inner lambda, which runs long after pointTo has returned.
    auto pointTo = [](int x, int y) { return [=] { pushMotion(x, y); }; };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool hand;
    };
    // From "a clip moves over it" on, no motion is pushed: the pointer stays at 70, 50 while the
    // clips under it or the input lock change.
    const std::vector<Case> cases = {
        {"over a button", pointTo(30, 30), true},
        {"over a hidden button", pointTo(160, 20), false},
        {"over a button inside its parent's mask", pointTo(120, 90), true},
        {"over the part of it that the mask cuts away", pointTo(160, 95), false},
        {"over the bare background", pointTo(5, 145), false},
        {"back over the first button", pointTo(70, 50), true},
        {"a clip moves over it under the still pointer", [&] { glowing->x = 60, glowing->y = 40; }, false},
        {"that clip moves away", [&] { glowing->x = 160, glowing->y = 110; }, true},
        {"input locked", [&] { g.stage.setInputLocked(true); }, false},
        {"input free again", [&] { g.stage.setInputLocked(false); }, true},
    };
    double t = 0;
    std::vector<std::pair<double, bool>> shown;
    WindowOptions o;
    o.clockMs = [&] { return t; };
    o.waitFor = [&](int ms) { waitUnlessQueued(t, ms); };
    o.cursorShown = [&](bool hand) { shown.emplace_back(g.stage.now(), hand); };
    for (std::size_t i = 0; i < cases.size(); ++i)
        g.stage.scheduler().setTimeout(1000.0 * static_cast<double>(i + 1), cases[i].change);
    g.stage.scheduler().setTimeout(1000.0 * static_cast<double>(cases.size() + 2), [&] { g.desk.app.close(); });
    EXPECT_EQ(runWindow(g.stage, g.desk, o), 0);

    // The arrow is taken as the cursor at the start, so showing it before any hand would be one
    // call too many.
    bool before = false;
    std::size_t flips = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The state that counts is the last one shown before the next case begins: for case 0
        // before 2000 ms. With no call in that second, the earlier state still holds.
        const double end = 1000.0 * static_cast<double>(i + 2);
        bool now = false;
        for (const auto& [at, hand] : shown)
            if (at < end) now = hand;
        EXPECT_EQ(now, cases[i].hand) << cases[i].what;
        flips += now != before;
        before = now;
    }
    // The ten cases change the cursor nine times; only "over the bare background" leaves it as it
    // was, an arrow after an arrow.
    EXPECT_EQ(shown.size(), flips) << "the cursor is set only when it changes";
}

// With nothing playing the loop sleeps until the next timer; while something animates it
// wakes at every frame; either way the stage keeps up with the clock.
TEST(Window, WithNothingPlayingTheLoopWakesOnlyForTimers) {
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    Game g;  // nothing in the scene plays
    double t = 0;
    std::vector<double> wakes;
    WindowOptions o;
    o.clockMs = [&] { return t; };
    // The time is noted after the wait, so each entry is the moment the loop goes on.
    o.waitFor = [&](int ms) {
        waitUnlessQueued(t, ms);
        wakes.push_back(t);
    };
    int seconds = 0;
    g.stage.scheduler().setInterval(1000, [&] { g.root->child("count")->setText(std::to_string(++seconds)); });
    g.stage.scheduler().setTimeout(5000, [&] { g.stage.scheduler().tween(g.root->child("panel"), 1, 100, 50); });
    g.stage.scheduler().setTimeout(8000, [&] { g.desk.app.close(); });
    EXPECT_EQ(runWindow(g.stage, g.desk, o), 0);
    auto between = [&](double a, double b) {
        // Here the start is left out and the end counted, so the wake at 5000 that starts the
        // tween belongs to the quiet stretch before it.
        return std::count_if(wakes.begin(), wakes.end(), [&](double w) { return w > a && w <= b; });
    };
    // Five ticks of the interval, at 1000 to 5000, and one wake to spare.
    EXPECT_LE(between(0, 5000), 6) << "once a second";
    EXPECT_GE(between(5000, 6000), 11) << "every frame of the tween (12 a second)";
    // Quiet again once the tween is over: the ticks at 7000 and 8000, and one to spare.
    EXPECT_LE(between(6100, 8000), 3);
    // The tick due at 8000 still runs, though the application is closed at that same moment.
    EXPECT_EQ(seconds, 8);
    EXPECT_NEAR(g.stage.now(), t, 1);
}
