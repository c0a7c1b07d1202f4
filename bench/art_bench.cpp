// Reading the game's art from disk: the loader beside its floor, a bare parse of the same
// files with the same JSON library. Each iteration times both; the counters give the two
// times of one pass and the ratio (loader / floor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Art.h"
#include "GameArt.h"

namespace {

std::vector<std::filesystem::path> artFiles(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The floor: every file read and parsed, nothing built.
std::size_t parseOnly(const std::vector<std::filesystem::path>& files) {
    std::vector<nlohmann::json> docs;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        docs.push_back(nlohmann::json::parse(s.str()));
    }
    std::size_t keys = 0;
    for (const auto& d : docs) keys += d.size();
    return keys;
}

void BM_ArtLoadGameArtVsParse(benchmark::State& state) {
    const std::string dir = std::string(ESCAPE_ASSETS_DIR) + "/art";
    const auto files = artFiles(dir);
    using clock = std::chrono::steady_clock;
    std::vector<double> parse, load;
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(parseOnly(files));
        const auto t1 = clock::now();
        auto art = pf::loadArt(dir);
        benchmark::DoNotOptimize(art);
        art.reset();
        const auto t2 = clock::now();
        parse.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        load.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double p = median(parse), l = median(load);
    state.counters["parse_ms"] = p;
    state.counters["load_ms"] = l;
    state.counters["ratio"] = p > 0 ? l / p : 0;
}
BENCHMARK(BM_ArtLoadGameArtVsParse)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The check of every name the game looks up, as the game runs it on its loaded art: the
// needs gathered from the shell and the levels' tables, then followed through the symbols.
void BM_ArtNeedsOfTheGame(benchmark::State& state) {
    auto art = pf::loadArt(std::string(ESCAPE_ASSETS_DIR) + "/art");
    std::size_t needs = 0;
    for (auto _ : state) {
        auto list = gameArtNeeds();
        pf::checkArtNeeds(*art, list);
        needs = list.size();
    }
    state.counters["needs"] = static_cast<double>(needs);
}
BENCHMARK(BM_ArtNeedsOfTheGame)->Unit(benchmark::kMillisecond);

}  // namespace
