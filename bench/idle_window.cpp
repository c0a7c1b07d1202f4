// The idle figure: the game's CPU in a room view of Level 1, the score and the countdown
// changing each second, over SECONDS of its window loop, beside a floor that does the same
// visible work: a bare SDL2 window with SDL2_ttf text and the audio device opened as the game
// opens it, drawing a changed text and presenting once a second.
//
//   escape_idle [SECONDS [ROUNDS]]     game and floor in turn, ROUNDS times (default 10 s, 3):
//                                      one line per run, then the medians and the ratio
//   escape_idle game SECONDS           one run of the game (prints cpu_ms=... presents=...)
//   escape_idle floor SECONDS          one run of the floor (floor-sw: the same drawn in software
//                                      into the window's own picture, as the game's window draws)
//
// Runs on the display in $DISPLAY (e.g. `xvfb-run -a build/escape_idle`) or on the video
// driver in SDL_VIDEODRIVER; audio goes to SDL's dummy device unless SDL_AUDIODRIVER says
// otherwise. CPU is the process's, every thread (CLOCK_PROCESS_CPUTIME_ID), from kSettleMs
// after the window opened to SECONDS later; presents are counted in the same span.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Art.h"
#include "DesktopServices.h"
#include "Driver.h"
#include "Fakes.h"
#include "Levels.h"
#include "MainClass.h"
#include "Renderer.h"
#include "Stage.h"
#include "Window.h"

namespace {

constexpr Uint32 kSettleMs = 3000;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The measured span: opened and closed by SDL timers, presents counted in between.
struct Span {
    std::atomic<bool> open{false};
    std::atomic<int> presents{0};
    double cpu0 = 0, cpu1 = 0;
    Uint32 seconds = 10;

    static Uint32 start(Uint32, void* p) {
        auto* s = static_cast<Span*>(p);
        s->cpu0 = cpuMs();
        s->open = true;
        return 0;
    }
    static Uint32 stop(Uint32, void* p) {
        auto* s = static_cast<Span*>(p);
        s->cpu1 = cpuMs();
        s->open = false;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
    }
    void arm() {
        SDL_AddTimer(kSettleMs, &Span::start, this);
        SDL_AddTimer(kSettleMs + seconds * 1000, &Span::stop, this);
    }
    void presented() {
        if (open) ++presents;
    }
    int report() const {
        std::printf("cpu_ms=%.2f presents=%d\n", cpu1 - cpu0, presents.load());
        return cpu1 > cpu0 ? 0 : 1;
    }
};

// The game, walked to Level 1's first room view on game time, then shown in its window.
int runGame(Uint32 seconds) {
    const std::filesystem::path assets = ESCAPE_ASSETS_DIR;
    std::string data = (std::filesystem::temp_directory_path() / "escape-idle-XXXXXX").string();
    if (!mkdtemp(data.data())) return 2;
    int rc = 0;
    {
        auto art = pf::loadArtPaths({(assets / "art").string()});
        pf::DesktopOptions d;
        d.soundsDir = (assets / "sounds").string();
        d.dataDir = data;
        pf::DesktopServices desk(d);
        pf::Services services = desk.services();
        pf::Stage stage(art, &services);
        MainClass game(stage, services, GameSettings{}, makeLevelFactory());
        pf::FakeServices fakes;
        pf::ScriptDriver walk(stage, fakes);
        const char* toRoom =
            "wait until root label a2\ntap play_btn\nwait until root label a3\ntap next_btns\n"
            "wait until root label a4\ntap L1\nwait 4000\ntap Play_level\n"
            "wait until MainGameMc1 label a1\nwait 500\n";
        std::ostringstream said;
        if (walk.runText("to-room", toRoom, said) != 0) {
            std::cerr << said.str() << "escape_idle: the walk to the room view failed\n";
            rc = 2;
        } else {
            SDL_Init(SDL_INIT_TIMER);
            Span span;
            span.seconds = seconds;
            pf::WindowOptions w;
            w.framed = [&] { span.presented(); };
            span.arm();
            rc = pf::runWindow(stage, desk, w);
            if (rc == 0) rc = span.report();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return rc;
}

// The floor: what any SDL2 game showing a changing number must do once a second, with SDL's
// default renderer; `software`: drawn in software into the window's own picture, as the
// game's window draws, and sent whole.
int runFloor(Uint32 seconds, bool software) {
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return 2;
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (audio) Mix_AllocateChannels(16);
    SDL_Window* win = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
    if (!ren || TTF_Init() != 0) return 2;
    TTF_Font* font = TTF_OpenFont(pf::findFont().c_str(), 18);
    if (!font) return 2;
    Span span;
    span.seconds = seconds;
    span.arm();
    auto draw = [&](int n) {
        const std::string s = "Score " + std::to_string(480 - n) + "   Time " + std::to_string(n);
        SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(ren, surf);
        const SDL_Rect at{120, 120, surf->w, surf->h}, box{100, 100, 240, 60};
        SDL_FreeSurface(surf);
        SDL_SetRenderDrawColor(ren, 40, 40, 60, 255);
        SDL_RenderClear(ren);
        SDL_SetRenderDrawColor(ren, 200, 180, 60, 255);
        SDL_RenderFillRect(ren, &box);
        SDL_RenderCopy(ren, t, nullptr, &at);
        SDL_RenderPresent(ren);
        SDL_DestroyTexture(t);
        span.presented();
    };
    const Uint32 start = SDL_GetTicks();
    int shown = 0;
    draw(shown);
    for (bool quit = false; !quit;) {
        const Uint32 next = start + 1000 * static_cast<Uint32>(shown + 1), now = SDL_GetTicks();
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, next > now ? static_cast<int>(next - now) : 0)) {
            do {
                if (e.type == SDL_QUIT) quit = true;
            } while (SDL_PollEvent(&e));
        }
        if (!quit && SDL_GetTicks() >= next) draw(++shown);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    if (audio) Mix_CloseAudio();
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return span.report();
}

struct Run {
    double cpuMs = 0;
    int presents = 0;
    bool ok = false;
};

// One run of this program in another mode, in its own process.
Run child(const char* mode, Uint32 seconds) {
    Run out;
    int fds[2];
    if (pipe(fds) != 0) return out;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string secs = std::to_string(seconds);
        execl("/proc/self/exe", "escape_idle", mode, secs.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             std::sscanf(text.c_str(), "cpu_ms=%lf presents=%d", &out.cpuMs, &out.presents) == 2;
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Uint32 number(const char* s, Uint32 fallback) {
    if (!s) return fallback;
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (*end || v < 1 || v > 600) {
        std::cerr << "escape_idle: not a count of 1 to 600: " << s << "\n";
        std::exit(2);
    }
    return static_cast<Uint32>(v);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "game") return runGame(number(argc > 2 ? argv[2] : nullptr, 10));
    if (mode == "floor" || mode == "floor-sw") return runFloor(number(argc > 2 ? argv[2] : nullptr, 10), mode == "floor-sw");
    const Uint32 seconds = number(argc > 1 ? argv[1] : nullptr, 10), rounds = number(argc > 2 ? argv[2] : nullptr, 3);
    std::vector<double> game, floor, floorSw, ratio, ratioSw, gamePresents, floorPresents;
    for (Uint32 i = 0; i < rounds; ++i) {
        const Run g = child("game", seconds), f = child("floor", seconds), fs = child("floor-sw", seconds);
        if (!g.ok || !f.ok || !fs.ok) {
            std::cerr << "escape_idle: a run failed (" << (!g.ok ? "game" : !f.ok ? "floor" : "floor-sw") << ")\n";
            return 1;
        }
        std::printf("round %u: game %.1f ms CPU, %d presents; floor %.1f ms, %d presents; floor_sw %.1f ms, %d presents\n",
                    i + 1, g.cpuMs, g.presents, f.cpuMs, f.presents, fs.cpuMs, fs.presents);
        std::fflush(stdout);
        game.push_back(g.cpuMs);
        floor.push_back(f.cpuMs);
        floorSw.push_back(fs.cpuMs);
        ratio.push_back(f.cpuMs > 0 ? g.cpuMs / f.cpuMs : 0);
        ratioSw.push_back(fs.cpuMs > 0 ? g.cpuMs / fs.cpuMs : 0);
        gamePresents.push_back(g.presents);
        floorPresents.push_back(f.presents);
    }
    std::printf("idle.room_view  game_cpu_ms=%.1f floor_cpu_ms=%.1f ratio=%.2f floor_sw_cpu_ms=%.1f ratio_sw=%.2f"
                " game_presents=%.0f floor_presents=%.0f  (CPU in %u s, medians of %u rounds; ratios: medians of"
                " the rounds' ratios)\n",
                median(game), median(floor), median(ratio), median(floorSw), median(ratioSw), median(gamePresents),
                median(floorPresents), seconds, rounds);
    return 0;
}
