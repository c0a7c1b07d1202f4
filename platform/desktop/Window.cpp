#include "Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "DesktopServices.h"
#include "Renderer.h"
#include "Stage.h"
#include "Log.h"

namespace pf {

Key keyForScancode(int scancode) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_F1:
    case SDL_SCANCODE_MENU:
    case SDL_SCANCODE_APPLICATION: return Key::Menu;
    case SDL_SCANCODE_F3:
    case SDL_SCANCODE_AC_SEARCH: return Key::Search;
    default: return Key::Other;
    }
}

namespace {

using Clock = std::chrono::steady_clock;

class Loop {
public:
    Loop(Stage& stage, DesktopServices& desk, const WindowOptions& o, SDL_Window* win, SDL_Renderer* ren, bool kept)
        : stage_(stage), desk_(desk), opts_(o), win_(win), ren_(ren), kept_(kept), renderer_(ren, o.fontPath) {}
    ~Loop() {
        if (hand_) SDL_FreeCursor(hand_);
        if (arrow_) SDL_FreeCursor(arrow_);
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    int run() {
        // A window that shows from the start is an application in front.
        if ((SDL_GetWindowFlags(win_) & (SDL_WINDOW_SHOWN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == SDL_WINDOW_SHOWN)
            activate();
        double last = clockMs();
        drawIfChanged();  // the first frame, before any wait
        while (!ending()) {
            SDL_Event ev;
            const int wait = waitMs();
            if (opts_.waitFor) {
                opts_.waitFor(wait);
                while (!ending() && SDL_PollEvent(&ev)) handle(ev);
            } else if (SDL_WaitEventTimeout(&ev, wait)) {
                handle(ev);
                while (!ending() && SDL_PollEvent(&ev)) handle(ev);
            }
            if (ending()) break;
            desk_.poll();
            if (ending()) break;

            const double now = clockMs();
            const double ms = now - last;
            last = now;
            // A sleep that was asked for is no gap.
            stage_.advance(std::clamp(ms, 0.0, wait + opts_.maxStepMs));
            if (ending()) break;
            drawIfChanged();
            showCursor();
        }
        return 0;
    }

private:
    double clockMs() const {
        if (opts_.clockMs) return opts_.clockMs();
        return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    }

    bool ending() const { return end_ || desk_.app.closeRequested(); }

    // Milliseconds until the next frame tick (while something animates) or timer, at most a
    // second: with nothing playing the loop sleeps until a timer or an event.
    int waitMs() const {
        const double now = stage_.now(), frame = stage_.frameMs();
        double due = now + 1000;
        if (stage_.animating()) due = (std::floor(now / frame) + 1) * frame;
        if (auto t = stage_.scheduler().nextDue()) due = std::min(due, *t);
        return static_cast<int>(std::clamp(std::ceil(due - now), 0.0, 1000.0));
    }

    void drawIfChanged() {
        AdScreen ads = desk_.adScreen();
        const bool adsChanged = ads.banner.has_value() != ads_.banner.has_value() ||
                                (ads.banner && (ads.banner->x != ads_.banner->x || ads.banner->y != ads_.banner->y)) ||
                                ads.interstitial != ads_.interstitial || ads.video != ads_.video;
        ads_ = ads;
        if (adsChanged) redraw_ = true;
        if (!stage_.dirty && !redraw_ && !resend_) return;
        if (SDL_GetWindowFlags(win_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
            redraw_ = true;  // drawn once it shows again
            return;
        }
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ren_, &w, &h);
        if (!kept_) {
            renderer_.draw(stage_, w, h, &ads_);
            SDL_RenderPresent(ren_);
            shown(whole(w, h));
            return;
        }
        // The window's picture still holds the frame before: the stage is drawn again where
        // it changed, the ads over those rectangles, and only they are sent to the display.
        if (redraw_) renderer_.draw(stage_, w, h);
        else if (stage_.dirty) renderer_.drawChanged(stage_, w, h);
        const std::vector<SDL_Rect> none;
        const std::vector<SDL_Rect>& changed = redraw_ || stage_.dirty ? renderer_.changed() : none;
        for (const SDL_Rect& r : changed) renderer_.drawAds(ads_, stage_, w, h, &r);
        SDL_RenderFlush(ren_);
        if (resend_) {
            SDL_UpdateWindowSurface(win_);
            shown(whole(w, h));
        } else if (!changed.empty()) {
            SDL_UpdateWindowSurfaceRects(win_, changed.data(), static_cast<int>(changed.size()));
            shown(changed);
        } else {
            stage_.dirty = false;  // it draws as it did: nothing to show
        }
    }

    static std::vector<SDL_Rect> whole(int w, int h) { return {SDL_Rect{0, 0, w, h}}; }

    void shown(const std::vector<SDL_Rect>& sent) {
        stage_.dirty = false;
        redraw_ = false;
        resend_ = false;
        if (opts_.framed) opts_.framed();
        if (opts_.sent) opts_.sent(kept_ ? SDL_GetWindowSurface(win_) : nullptr, sent);
    }

    // The hand over a clip that a tap would reach in button mode, the arrow elsewhere.
    void showCursor() {
        bool hand = false;
        if (mouseIn_ && !adCovers()) hand = stage_.buttonAt(mouse_.x, mouse_.y) != nullptr;
        if (hand == handShown_) return;
        handShown_ = hand;
        SDL_Cursor*& c = hand ? hand_ : arrow_;
        if (!c) c = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
        if (c) SDL_SetCursor(c);  // drivers without cursors make none
        if (opts_.cursorShown) opts_.cursorShown(hand);
    }

    // A full-screen ad or the banner under the pointer takes its presses.
    bool adCovers() const {
        if (auto* b = desk_.simBanner()) {
            if (b->interstitialShown()) return true;
            if (auto r = b->bannerRect(); r && r->contains(mouse_.x, mouse_.y)) return true;
        }
        if (auto* v = desk_.simVideo(); v && v->showing()) return true;
        return false;
    }

    void deactivate() {
        if (!active_) return;
        active_ = false;
        desk_.app.sendDeactivate();
    }
    void activate() {
        if (active_) return;
        active_ = true;
        desk_.app.sendActivate();
    }
    void closeWindow() {
        // The game saves when it goes to the background; it does before it ends.
        desk_.app.sendDeactivate();
        active_ = false;
        end_ = true;
    }

    Point toStage(int x, int y) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(win_, &w, &h);
        return {x * stage_.width() / std::max(1, w), y * stage_.height() / std::max(1, h)};
    }

    void press(Point p) {
        if (auto* b = desk_.simBanner(); b && b->interstitialShown()) {
            b->closeInterstitial();
            swallow_ = true;
            return;
        }
        if (auto* v = desk_.simVideo(); v && v->showing()) {
            swallow_ = true;
            return;
        }
        if (auto* b = desk_.simBanner()) {
            if (auto r = b->bannerRect(); r && r->contains(p.x, p.y)) {
                swallow_ = true;
                return;
            }
        }
        stage_.pointerDown(p.x, p.y);
    }
    void move(Point p) {
        if (!swallow_) stage_.pointerMove(p.x, p.y);
    }
    void release(Point p) {
        if (swallow_) {
            swallow_ = false;
            return;
        }
        stage_.pointerUp(p.x, p.y);
    }

    void handle(const SDL_Event& ev) {
        switch (ev.type) {
        case SDL_QUIT: closeWindow(); break;
        case SDL_APP_WILLENTERBACKGROUND: deactivate(); break;
        case SDL_APP_DIDENTERFOREGROUND: activate(); break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
            case SDL_WINDOWEVENT_CLOSE: closeWindow(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: deactivate(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                activate();
                redraw_ = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: redraw_ = true; break;
            case SDL_WINDOWEVENT_EXPOSED: resend_ = true; break;  // the display lost it: sent again
            case SDL_WINDOWEVENT_ENTER: mouseIn_ = true; break;
            case SDL_WINDOWEVENT_LEAVE: mouseIn_ = false; break;
            default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
        case SDL_KEYDOWN: {
            if (ev.key.repeat) break;  // a held key is one press
            KeyEvent k{keyForScancode(ev.key.keysym.scancode), false};
            desk_.app.keyDown.emit(k);
            if (k.key == Key::Back && !k.defaultPrevented && !desk_.app.closeRequested()) closeWindow();
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                press(toStage(ev.button.x, ev.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID) {
                mouse_ = toStage(ev.motion.x, ev.motion.y);
                mouseIn_ = true;
                move(mouse_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                release(toStage(ev.button.x, ev.button.y));
            break;
        case SDL_FINGERDOWN:
            if (!finger_) {
                finger_ = ev.tfinger.fingerId;
                press({ev.tfinger.x * stage_.width(), ev.tfinger.y * stage_.height()});
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ == ev.tfinger.fingerId) move({ev.tfinger.x * stage_.width(), ev.tfinger.y * stage_.height()});
            break;
        case SDL_FINGERUP:
            if (finger_ == ev.tfinger.fingerId) {
                finger_.reset();
                release({ev.tfinger.x * stage_.width(), ev.tfinger.y * stage_.height()});
            }
            break;
        default: break;
        }
    }

    Stage& stage_;
    DesktopServices& desk_;
    const WindowOptions& opts_;
    SDL_Window* win_;
    SDL_Renderer* ren_;
    const bool kept_;  // ren_ draws into the window's own picture, kept from frame to frame
    Renderer renderer_;
    AdScreen ads_;
    bool end_ = false;
    bool active_ = false;
    bool redraw_ = true;   // the whole stage is drawn at the next frame
    bool resend_ = false;  // the whole picture is sent at the next frame
    bool swallow_ = false;  // the press went to an ad: its moves and release go there too
    std::optional<SDL_FingerID> finger_;
    Point mouse_;  // the mouse pointer in stage units
    bool mouseIn_ = false;
    bool handShown_ = false;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
};

}  // namespace

int runWindow(Stage& stage, DesktopServices& desk, const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        pf::log(std::string("no display (") + SDL_GetError() + ")");
        return 1;
    }
    desk.attach(stage);
    const int w = o.width > 0 ? o.width : static_cast<int>(std::lround(stage.width()));
    const int h = o.height > 0 ? o.height : static_cast<int>(std::lround(stage.height()));
    SDL_Window* win = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        pf::log(std::string("cannot open a window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    if (!o.iconPath.empty()) {
        if (SDL_Surface* icon = IMG_Load(o.iconPath.c_str())) {
            SDL_SetWindowIcon(win, icon);
            SDL_FreeSurface(icon);
        } else {
            pf::log(std::string("no window icon (") + IMG_GetError() + ")");
        }
    }
    // The stage is drawn in software into the window's own picture, which SDL keeps from frame
    // to frame and sends to the display as it is, rectangle by rectangle (no GPU texture in
    // between: the whole picture would go through it for every change). Where no such picture
    // can be made, the system's renderer draws whole frames.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    const bool kept = ren != nullptr;
    if (!ren) ren = SDL_CreateRenderer(win, -1, 0);
    if (!ren) {
        pf::log(std::string("cannot draw in the window (") + SDL_GetError() + ")");
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    desk.app.applyKeepAwake();
    // Making the window and its renderer may show, hide and show it again; those are not
    // the application going to the background.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    int rc = 0;
    {
        Loop loop(stage, desk, o, win, ren, kept);
        rc = loop.run();
    }
    SDL_EnableScreenSaver();
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return rc;
}

}  // namespace pf
