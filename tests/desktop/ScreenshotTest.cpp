// Drawing: a small scene drawn off screen, looked at pixel by pixel and compared with the
// expected picture. ESCAPE_UPDATE_PICTURES=1 writes the expected picture anew.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fakes.h"
#include "Helpers.h"
#include "Renderer.h"
#include "Stage.h"

using namespace pf;

namespace {

const std::string kFixtures = std::string(ESCAPE_TESTS_DIR) + "/fixtures/desktop";

// Owns one surface, converted to RGBA32 whatever format it came in, so that at() can read four
// bytes per pixel in the order red, green, blue, alpha.
struct Picture {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s{nullptr, SDL_FreeSurface};
    // Takes ownership of raw and frees it once converted; the caller must not use it again. A null
    // raw, as from a failed load, leaves the picture empty and ok() false.
    explicit Picture(SDL_Surface* raw) {
        if (raw) {
            s.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(raw);
        }
    }
    static Picture load(const std::string& path) { return Picture(IMG_Load(path.c_str())); }
    bool ok() const { return s != nullptr; }
    int w() const { return s->w; }
    int h() const { return s->h; }
    // Does no bounds check: x must be below w(), y below h(), and the picture must be ok(). Rows
    // are stepped by pitch, which is in bytes and may exceed four times the width.
    Color at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return Color{p[0], p[1], p[2], p[3]};
    }
};

// Leaves out alpha, so comparing two colours by their shown text compares red, green and blue
// only.
std::string show(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Each channel is judged by itself and the limit is inclusive: with the default, 128 against 140
// passes and 128 against 141 does not. Alpha is ignored.
bool near(Color a, Color b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Members are built in the order declared, and each needs the one before it: the services come
// from the fakes, the stage is given the address of the services, and the root is made by the
// stage. Keep that order.
struct Scene {
    FakeServices fakes;
    Services services = fakes.services();
    Stage stage{loadArt(kFixtures + "/scene.json"), &services};
    ClipPtr root = stage.createRoot();
    Scene() { root->child("glowing")->setGlow(true); }
};

// Draws the stage into an off-screen picture of the given size with the same renderer.
Picture drawAt(const Stage& stage, int w, int h, const AdScreen* ads = nullptr) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the Renderer's life before SDL_DestroyRenderer, so whatever it
        // releases in its destructor still has a live SDL renderer behind it.
        Renderer renderer(r);
        renderer.draw(stage, w, h, ads);
        // SDL may queue drawing commands; the flush makes sure they have reached the surface
        // before its pixels are read.
        SDL_RenderFlush(r);
    }
    SDL_DestroyRenderer(r);
    // The surface passes to the Picture, which frees it. This comes after the renderer is
    // destroyed, since the renderer draws into that surface.
    return Picture(surface);
}

// The stage's background colour; a probe that expects it is checking that nothing else was drawn
// there.
const Color kBack{0x20, 0x30, 0x40, 255};

}  // namespace

TEST(Renderer, FindsTheDejaVuFontThroughFontconfig) {
    const std::string f = findFont("DejaVu Sans");
    ASSERT_FALSE(f.empty());
    EXPECT_TRUE(std::filesystem::exists(f)) << f;
}

TEST(Renderer, TheSceneShowsWhatEachClipAsksFor) {
    Scene scene;
    desktest::TempDir dir;
    const std::string png = (dir.path / "scene.png").string();
    // An empty string means the picture was written; otherwise the string is the error.
    ASSERT_EQ(writeScreenshot(scene.stage, png), "");
    Picture pic = Picture::load(png);
    ASSERT_TRUE(pic.ok()) << IMG_GetError();
    ASSERT_EQ(pic.w(), 200);
    ASSERT_EQ(pic.h(), 150);

    struct Probe {
        const char* what;
        int x, y;
        Color want;
    };
    // Points are pixels of the 200 by 150 picture, chosen in pairs where an edge matters. The
    // outline is probed at x 10 and x 8, on the panel's edge and just outside it, because the line
    // straddles the edge. The scaled tile covers 10..50 by 90..110, so (45,95) is yellow and
    // (15,115) is background. Half green over full red gives about (127,128,0).
    const Probe probes[] = {
        {"background", 5, 5, kBack},
        {"panel fill", 20, 55, {0xe0, 0xe0, 0xe0, 255}},
        {"panel outline, on the edge", 10, 40, {255, 0, 0, 255}},
        {"panel outline, outside half", 8, 40, {255, 0, 0, 255}},
        {"half-transparent green over red", 120, 25, {127, 128, 0, 255}},
        {"a hidden clip draws nothing", 170, 30, kBack},
        {"scaled 2x wide", 45, 95, {255, 255, 0, 255}},
        {"scaled half high: nothing below", 15, 115, kBack},
        {"masked child inside its mask", 130, 95, {0, 0, 255, 255}},
        {"masked child cut by its mask", 160, 95, kBack},
        {"a glowing clip has a ring", 159, 120, {255, 214, 40, 255}},
        {"glowing clip's own fill", 175, 125, {255, 255, 255, 255}},
        {"text field background", 62, 138, {0, 0, 0, 255}},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(near(pic.at(p.x, p.y), p.want))
            << p.what << " at " << p.x << "," << p.y << ": " << show(pic.at(p.x, p.y)) << " wanted " << show(p.want);

    // Text: the panel's "Hi" is dark ink in the middle of the panel; the field's "42" is white
    // ink at the right of its box.
    auto inkIn = [&](int x0, int y0, int x1, int y1, auto isInk) {
        // Counts over a half-open box: x1 and y1 are left out, so 40..60 by 30..50 covers 400
        // pixels. The limits below are low because the number of ink pixels depends on the font.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += isInk(pic.at(x, y)) ? 1 : 0;
        return n;
    };
    // The background (32,48,64) also passes as dark, so boxes counted with this must stay within
    // the panel, whose light fill does not.
    auto dark = [](Color c) { return c.r < 80 && c.g < 80 && c.b < 80; };
    auto white = [](Color c) { return c.r > 180 && c.g > 180 && c.b > 180; };
    EXPECT_GT(inkIn(40, 30, 60, 50, dark), 10) << "\"Hi\" in the panel's middle";
    EXPECT_EQ(inkIn(14, 14, 30, 66, dark), 0) << "nothing at the panel's left";
    EXPECT_GT(inkIn(80, 122, 100, 140, white), 5) << "\"42\" right-aligned";
    EXPECT_EQ(inkIn(60, 122, 72, 140, white), 0) << "nothing at the field's left";
}

TEST(Renderer, StretchesTheStageToFillTheOutputExactly) {
    Scene scene;
    // The two axes scale separately, with no bars to keep the proportions; a bar at the right or
    // bottom would show in the far corner.
    Picture pic = drawAt(scene.stage, 400, 150);  // twice as wide, as high
    ASSERT_TRUE(pic.ok());
    EXPECT_TRUE(near(pic.at(399, 149), kBack)) << "the stage reaches the far corner";
    EXPECT_TRUE(near(pic.at(90, 95), {255, 255, 0, 255})) << show(pic.at(90, 95));  // the tile: 10..50 -> 20..100
    EXPECT_TRUE(near(pic.at(104, 95), kBack)) << show(pic.at(104, 95));
    Picture tall = drawAt(scene.stage, 200, 300);
    EXPECT_TRUE(near(tall.at(15, 195), {255, 255, 0, 255})) << show(tall.at(15, 195));  // 90..110 -> 180..220
    EXPECT_TRUE(near(tall.at(15, 225), kBack)) << show(tall.at(15, 225));
}

TEST(Renderer, AClipWithoutGlowHasNoRing) {
    Scene scene;
    // Scene's constructor turned the glow on. The point probed below is the one that shows the
    // ring's colour while it glows.
    scene.root->child("glowing")->setGlow(false);
    Picture pic = drawAt(scene.stage, 200, 150);
    EXPECT_TRUE(near(pic.at(159, 120), kBack)) << show(pic.at(159, 120));
}

TEST(Renderer, AFullScreenAdHidesTheWholeStage) {
    Scene scene;
    for (const bool video : {false, true}) {
        // A fresh AdScreen each time round, so only one of the two kinds is set.
        AdScreen ads;
        (video ? ads.video : ads.interstitial) = true;
        Picture pic = drawAt(scene.stage, 200, 150, &ads);
        ASSERT_TRUE(pic.ok());
        // The ad's own backdrop is sampled rather than written down, so its colour may change
        // freely. If the stage still showed, the points below would differ from this corner.
        const Color back = pic.at(5, 5);
        // the panel, the yellow tile, the glowing ring and the field: nothing of them shows
        for (auto [x, y] : {std::pair{20, 55}, {45, 95}, {159, 120}, {62, 138}, {120, 25}})
            EXPECT_EQ(show(pic.at(x, y)), show(back)) << (video ? "video" : "interstitial") << " at " << x << "," << y;
    }
}

TEST(Renderer, TheSceneMatchesTheExpectedPicture) {
    Scene scene;
    const std::string expected = kFixtures + "/scene.png";
    // Only the exact value 1 rewrites the picture. The test then skips, as comparing the new
    // picture with itself would prove nothing.
    if (const char* u = std::getenv("ESCAPE_UPDATE_PICTURES"); u && std::string(u) == "1") {
        ASSERT_EQ(writeScreenshot(scene.stage, expected), "");
        GTEST_SKIP() << "wrote " << expected;
    }
    desktest::TempDir dir;
    const std::string png = (dir.path / "scene.png").string();
    ASSERT_EQ(writeScreenshot(scene.stage, png), "");
    Picture got = Picture::load(png), want = Picture::load(expected);
    ASSERT_TRUE(want.ok()) << expected << ": " << IMG_GetError();
    // Both sizes must agree before the loop, because at() would read outside the smaller picture.
    ASSERT_EQ(got.w(), want.w());
    ASSERT_EQ(got.h(), want.h());
    // Text edges may differ a little from one font build to another; shapes may not.
    int differing = 0;
    for (int y = 0; y < got.h(); ++y)
        for (int x = 0; x < got.w(); ++x) differing += near(got.at(x, y), want.at(x, y), 40) ? 0 : 1;
    // One pixel in a hundred may differ: 300 of the 30000 in a 200 by 150 picture. A pixel counts
    // only when some channel is off by more than 40.
    EXPECT_LE(differing, got.w() * got.h() / 100) << differing << " pixels differ from " << expected;
}

TEST(Renderer, AScreenshotThatCannotBeWrittenSaysWhere) {
    Scene scene;
    const std::string err = writeScreenshot(scene.stage, "/nonexistent-folder/x.png");
    EXPECT_NE(err.find("/nonexistent-folder/x.png"), std::string::npos) << err;
}

// A frame drawn again only where it changed, onto the picture of the frame before, is the
// frame drawn whole: after each change of a sequence, pixel for pixel (text edges within
// the screenshot's tolerance), and small changes redraw a small part.
TEST(Renderer, AFrameDrawnAgainWhereItChangedIsTheWholeFrame) {
    Scene scene;
    ClipPtr root = scene.root, panel = root->child("panel"), item = root->child("strip")->child("item");
    // This surface holds the frame from one draw to the next, so it must outlive the renderer that
    // draws into it.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> kept(
        SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(kept.get());
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        Renderer renderer(sdl);
        // One whole frame comes first, giving drawChanged a picture and a state to compare with.
        renderer.draw(scene.stage, 200, 150);
        struct Case {
            const char* what;
            std::function<void()> change;
            bool small;  // redrawn in part
        };
        // The changes add up: each case starts from the stage the earlier ones left, so reordering
        // them changes what is tested. The first replaces "42" with the shorter "7", where ink of
        // the old text would remain if its area were not cleared. Moving the root shifts
        // everything, so there a whole redraw is expected.
        const std::vector<Case> cases = {
            {"a new text", [&] { root->child("count")->setText("7"); }, true},
            {"a longer text", [&] { root->child("count")->setText("123456"); }, true},
            {"moved", [&] { panel->x += 7; }, true},
            {"hidden", [&] { root->child("blend")->visible = false; }, true},
            {"shown", [&] { root->child("hidden")->visible = true; }, true},
            {"a glow off and another on", [&] { root->child("glowing")->setGlow(false), panel->setGlow(true); }, true},
            {"slid inside its mask", [&] { item->x -= 30; }, true},
            {"scaled", [&] { root->child("scaled")->scaleY = 1.5; }, true},
            {"raised over the others", [&] { root->raiseToTop(*panel); }, true},
            {"moved over another", [&] { panel->x = 110, panel->y = 85; }, true},
            {"the background moved", [&] { root->x = 3; }, false},
        };
        for (const auto& c : cases) {
            c.change();
            const Renderer::Redrawn r = renderer.drawChanged(scene.stage, 200, 150);
            SDL_RenderFlush(sdl);
            // A copy, because Picture frees the surface it is given and the kept one is needed for
            // the next case.
            Picture part(SDL_DuplicateSurface(kept.get()));
            // A new renderer with no earlier frame draws the reference, so it cannot share a
            // mistake left over in the kept picture.
            Picture whole = drawAt(scene.stage, 200, 150);
            int differing = 0;
            for (int y = 0; y < 150; ++y)
                for (int x = 0; x < 200; ++x) differing += near(part.at(x, y), whole.at(x, y), 40) ? 0 : 1;
            // Far stricter than the screenshot's limit: 40 pixels of 30000, enough for text edges
            // but not for a strip left undrawn.
            EXPECT_LE(differing, 40) << c.what;
            EXPECT_EQ(r.whole, !c.small) << c.what << ": " << r.pixels << " pixels in " << r.rects << " rectangles";
        }
        EXPECT_EQ(renderer.drawChanged(scene.stage, 200, 150).rects, 0) << "nothing changed";
    }
    SDL_DestroyRenderer(sdl);
}

// Once the text cache is full, the least recently used text makes room, one at a time:
// the texts that every frame draws are never rendered again.
TEST(Renderer, AFullTextCacheDropsOnlyTheLeastRecentlyUsedText) {
    Scene scene;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> out(
        SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out.get());
    {
        Renderer renderer(sdl);
        if (!renderer.hasFont()) GTEST_SKIP() << "no font";
        renderer.draw(scene.stage, 200, 150);
        // Taken after the first frame, so the scene's fixed texts and its first count are already
        // included.
        const std::size_t first = renderer.textsRendered();
        // Running 200 frames past the limit forces the cache to make room many times over.
        const int frames = static_cast<int>(Renderer::kTextCacheLimit) + 200;
        for (int i = 0; i < frames; ++i) {
            scene.root->child("count")->setText(std::to_string(1000 + i));
            renderer.draw(scene.stage, 200, 150);
        }
        // The equality is exact: each frame brings one number not seen before, so a fixed text
        // that was dropped and rendered again would push the total above it.
        EXPECT_EQ(renderer.textsRendered(), first + static_cast<std::size_t>(frames)) << "only each new count";
        // The cache stays full to the limit; emptying it all at once when full would leave fewer
        // texts here.
        EXPECT_EQ(renderer.cachedTexts(), Renderer::kTextCacheLimit);
    }
    SDL_DestroyRenderer(sdl);
}

// Screenshots keep one off-screen renderer: a second picture renders no text again.
TEST(Renderer, ScreenshotsReuseOneRendererAndItsTexts) {
    Scene scene;
    desktest::TempDir dir;
    Screenshots shots;
    ASSERT_EQ(shots.write(scene.stage, (dir.path / "a.png").string()), "");
    const Renderer* first = shots.renderer();
    ASSERT_NE(first, nullptr);
    // Read before the second picture, as the same renderer goes on counting.
    const std::size_t texts = first->textsRendered();
    ASSERT_EQ(shots.write(scene.stage, (dir.path / "b.png").string()), "");
    EXPECT_EQ(shots.renderer(), first);
    EXPECT_EQ(shots.renderer()->textsRendered(), texts);
    // The stage did not change between the two, so the files must be equal byte for byte.
    EXPECT_EQ(desktest::readFile(dir.path / "a.png"), desktest::readFile(dir.path / "b.png"));
    // A failed write after good ones is still reported with its path.
    EXPECT_NE(shots.write(scene.stage, "/nonexistent-folder/x.png").find("/nonexistent-folder/x.png"), std::string::npos);
}
