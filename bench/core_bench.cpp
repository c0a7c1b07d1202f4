// Speed of the platform core: loading art, one frame tick of a large tree, hit testing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Art.h"
#include "Stage.h"

namespace {

// A root holding `rooms` rooms of `per` animated hotspots each (about rooms * per * 2 clips).
std::string bigArt(int rooms, int per) {
    std::string s = R"({"stage": {"width": 800, "height": 600, "fps": 24, "root": "Root"}, "symbols": {
      "Spot": {"frames": 12, "autoplay": false, "labels": {"a1": 1, "a2": 6},
               "draw": [{"rect": [0, 0, 30, 30], "fill": "#888"}],
               "children": [{"name": "look", "frames": [1, 5], "draw": [{"rect": [2, 2, 26, 26], "fill": "#f80"}]}]},
      "Room": {"children": [)";
    for (int i = 0; i < per; ++i) {
        if (i) s += ",";
        s += R"({"name": "m)" + std::to_string(i) + R"(", "symbol": "Spot", "at": [)" +
             std::to_string((i * 37) % 770) + "," + std::to_string((i * 53) % 570) + "]}";
    }
    s += R"(]}, "Root": {"children": [)";
    for (int r = 0; r < rooms; ++r) {
        if (r) s += ",";
        s += R"({"name": "Clip)" + std::to_string(r) + R"(", "symbol": "Room"})";
    }
    s += "]}}}";
    return s;
}

void BM_ArtLoad(benchmark::State& state) {
    const std::string text = bigArt(4, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto art = pf::loadArtFromStrings({{"big.json", text}});
        benchmark::DoNotOptimize(art);
    }
}
BENCHMARK(BM_ArtLoad)->Arg(60)->Arg(250);

// The floor of a tick: the same tree as plain nodes, walked in display order, with the
// frame counters of the playing ones stepped on.
struct Node {
    bool playing = false;
    int frame = 1, frames = 12;
    std::vector<Node> children;
};

void copyTree(const pf::Clip& c, Node& n) {
    n.playing = c.isPlaying();
    n.frames = c.totalFrames();
    for (const auto& k : c.children()) copyTree(*k, n.children.emplace_back());
}

void step(Node& n) {
    if (n.playing && ++n.frame > n.frames) n.frame = 1;
    for (auto& k : n.children) step(k);
}

template <typename F>
double nsPerCall(int n, F&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) fn();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / n;
}

// One tick of about 500 clips of which 100 play, beside its floor (ratio: tick / floor).
void BM_FrameTick500(benchmark::State& state) {
    auto art = pf::loadArtFromStrings({{"big.json", bigArt(4, 63)}});  // 4 + 252 spots + looks ≈ 500 clips
    pf::Stage stage(art);
    auto root = stage.createRoot();
    int n = 0;
    for (const auto& room : root->children())
        for (const auto& spot : room->children())
            if (n++ % 5 < 2 && n <= 250) spot->play();
            else spot->stop();
    Node floor;
    copyTree(*root, floor);
    int playing = 0;
    for (const auto& c : stage.displayList()) playing += c->isPlaying();
    state.counters["clips"] = static_cast<double>(stage.displayList().size());
    state.counters["playing"] = playing;
    long long iterations = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        stage.tick();
        ++iterations;
    }
    const double tickNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
        static_cast<double>(std::max(1LL, iterations));
    const double floorNs = nsPerCall(static_cast<int>(std::min(iterations, 100000LL)) + 100, [&] {
        step(floor);
        benchmark::DoNotOptimize(floor.frame);
    });
    state.counters["floor_ns"] = floorNs;
    state.counters["ratio"] = tickNs / floorNs;
}
BENCHMARK(BM_FrameTick500);

void BM_HitTest500(benchmark::State& state) {
    auto art = pf::loadArtFromStrings({{"big.json", bigArt(4, 63)}});
    pf::Stage stage(art);
    stage.createRoot();
    double x = 0;
    for (auto _ : state) {
        x = x > 790 ? 0 : x + 7.3;
        benchmark::DoNotOptimize(stage.hitTest(x, 300 + x / 4));
    }
}
BENCHMARK(BM_HitTest500);

}  // namespace
