// Speed of the desktop front-end: drawing a full screen, saving a level, starting up.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Art.h"
#include "FileStore.h"
#include "Renderer.h"
#include "Stage.h"

namespace {

// 500 clips on an 800 x 600 stage: filled and outlined boxes, some half transparent,
// every fifth with a number in it, every tenth a text field.
std::string sceneOf500() {
    std::string s = R"({"stage": {"width": 800, "height": 600, "fps": 24, "root": "Root"}, "symbols": {
      "Box": {"draw": [{"rect": [0, 0, 60, 40], "fill": "#6a8", "line": "#234", "lw": 2}]},
      "Glass": {"draw": [{"rect": [0, 0, 60, 40], "fill": "#ffffff80"}]},
      "Num": {"draw": [{"rect": [0, 0, 60, 40], "fill": "#dd4", "text": "17", "size": 18}]},
      "Field": {"field": {"w": 60, "h": 24, "size": 16, "color": "#fff", "bg": "#000"}, "text": "480"},
      "Root": {"draw": [{"rect": [0, 0, 800, 600], "fill": "#223"}], "children": [)";
    for (int i = 0; i < 500; ++i) {
        if (i) s += ",";
        const char* sym = i % 10 == 9 ? "Field" : i % 5 == 4 ? "Num" : i % 3 == 2 ? "Glass" : "Box";
        s += R"({"name": "c)" + std::to_string(i) + R"(", "symbol": ")" + sym + R"(", "at": [)" +
             std::to_string((i * 37) % 740) + "," + std::to_string((i * 53) % 560) + "]}";
    }
    return s + "]}}}";
}

struct Offscreen {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Offscreen(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Offscreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void BM_DrawFullScreen500Clips(benchmark::State& state) {
    pf::Stage stage(pf::loadArtFromStrings({{"scene.json", sceneOf500()}}));
    stage.createRoot();
    const int w = static_cast<int>(state.range(0)), h = w * 9 / 16;
    Offscreen out(w, h);
    pf::Renderer renderer(out.renderer);
    for (auto _ : state) {
        renderer.draw(stage, w, h);
        SDL_RenderFlush(out.renderer);
        benchmark::ClobberMemory();
    }
    state.counters["clips"] = static_cast<double>(stage.displayList().size());
}
BENCHMARK(BM_DrawFullScreen500Clips)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

template <typename F>
double msPerCall(int n, F&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / n;
}

// A frame where only two numbers changed (a score and a countdown), drawn again where they
// changed, beside its floor: the same frame drawn whole (ratio: again / whole).
void BM_RedrawTwoNumbers500Clips(benchmark::State& state) {
    pf::Stage stage(pf::loadArtFromStrings({{"scene.json", sceneOf500()}}));
    auto root = stage.createRoot();
    pf::ClipPtr score = root->child("c9"), time = root->child("c19");
    const int w = static_cast<int>(state.range(0)), h = w * 9 / 16;
    Offscreen out(w, h);
    pf::Renderer renderer(out.renderer);
    renderer.draw(stage, w, h);
    int n = 0;
    long long iterations = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ++n;
        score->setText(std::to_string(7 * n));
        time->setText(std::to_string(480 - n % 480));
        renderer.drawChanged(stage, w, h);
        SDL_RenderFlush(out.renderer);
        ++iterations;
    }
    const double againMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                           static_cast<double>(std::max(1LL, iterations));
    const double wholeMs = msPerCall(20, [&] {
        renderer.draw(stage, w, h);
        SDL_RenderFlush(out.renderer);
    });
    state.counters["floor_ms"] = wholeMs;
    state.counters["ratio"] = againMs / wholeMs;
}
BENCHMARK(BM_RedrawTwoNumbers500Clips)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

// Frames that each show one new text, well past the text cache's size: the slowest frames
// beside their floor, the median frame (ratio: slowest / median).
void BM_TextCacheFrames(benchmark::State& state) {
    pf::Stage stage(pf::loadArtFromStrings({{"scene.json", sceneOf500()}}));
    auto root = stage.createRoot();
    pf::ClipPtr field = root->child("c9");
    // Every field its own text, as the texts of a room differ.
    for (int i = 9; i < 500; i += 10) root->child("c" + std::to_string(i))->setText("f" + std::to_string(i));
    Offscreen out(800, 600);
    pf::Renderer renderer(out.renderer);
    renderer.draw(stage, 800, 600);
    int n = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const int frames = static_cast<int>(pf::Renderer::kTextCacheLimit) * 2;
        ms.clear();
        for (int i = 0; i < frames; ++i) {
            field->setText(std::to_string(++n));
            ms.push_back(msPerCall(1, [&] {
                renderer.draw(stage, 800, 600);
                SDL_RenderFlush(out.renderer);
            }));
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2], worst = sorted[sorted.size() * 999 / 1000];
    state.counters["floor_ms"] = median;
    state.counters["worst_ms"] = worst;  // the 99.9th percentile: one slow wake of the machine is not the cache
    state.counters["ratio"] = worst / median;
}
BENCHMARK(BM_TextCacheFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// One level save: the 14 keys of a level's progress, written, synced and renamed.
void BM_StoreFlush(benchmark::State& state) {
    std::string t = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
    if (!::mkdtemp(t.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        pf::FileStoreService service(t);
        auto s = service.open("Zorvi1");
        auto table = [](int n) {
            pf::Value v = pf::Value::array({""});
            for (int i = 1; i <= n; ++i) v.push_back(i % 3 == 0 ? 1 : 0);
            return v;
        };
        pf::Value rows = pf::Value::array({""});
        for (int i = 1; i <= 36; ++i) rows.push_back(pf::Value::array({"", i % 2, 0}));
        int score = 0;
        for (auto _ : state) {
            s->set("GME_TOPCOUNT", 0);
            s->set("GME_TOTAL", 36);
            s->set("GME_FRAME", 3);
            s->set("GME_ID", 0);
            s->set("GME_BTNARR", pf::Value::array({"", "", table(4), table(4), table(4), table(4)}));
            s->set("GME_ARRAY", pf::Value::array({12, 4, 30}));
            s->set("COMPLETE_ARR", table(32));
            s->set("OBJECTTAKE_ARR", rows);
            s->set("HIT_ID_ARR", table(76));
            s->set("ZOOM_COMPLETE_ARR", rows);
            s->set("GME_STARTED", true);
            s->set("GME_FINKEY", false);
            s->set("TIMECNT", 480 - score % 480);
            s->set("Score", score += 7);
            if (!s->flush()) state.SkipWithError("flush failed");
        }
        state.counters["bytes"] = static_cast<double>(s->size());
    }
    std::filesystem::remove_all(t);
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame drawn: read the art, make the stage and its root, open
// the font, draw once at 1280 x 720.
void startup(benchmark::State& state, const std::string& artPath) {
    for (auto _ : state) {
        try {
            auto art = pf::loadArt(artPath);
            pf::Stage stage(art);
            stage.createRoot();
            Offscreen out(1280, 720);
            pf::Renderer renderer(out.renderer);
            renderer.draw(stage, 1280, 720);
            SDL_RenderFlush(out.renderer);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}

void BM_StartupFixtureScene(benchmark::State& state) {
    startup(state, std::string(ESCAPE_TESTS_DIR) + "/fixtures/desktop/scene.json");
}
BENCHMARK(BM_StartupFixtureScene)->Unit(benchmark::kMillisecond);

void BM_StartupGameArt(benchmark::State& state) { startup(state, std::string(ESCAPE_ASSETS_DIR) + "/art"); }
BENCHMARK(BM_StartupGameArt)->Unit(benchmark::kMillisecond);

}  // namespace
