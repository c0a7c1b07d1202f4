#pragma once
// The window: one resizable window showing the stage, and the main loop.
//
//  - The stage fills the window exactly in both directions, from the top-left, and is
//    drawn again at the new size when the window is resized.
//  - Mouse and touch (one finger) become press, move and release in stage units. While a
//    simulated full-screen ad shows, a tap closes it (or, for a video, does nothing) and
//    the game does not see it; nor does it see taps on the simulated banner.
//  - Keys: Escape and Backspace are the back key, F1 and the menu keys the menu key, F3 the
//    search key; a phone's back, menu and search keys are the same. Each goes out through
//    the application's keyDown; a back key whose default was not cancelled closes the
//    window as its close button does.
//  - The pointer shows the system's hand while it is over a clip in button mode that a tap
//    there would reach (Stage::buttonAt), the arrow elsewhere, over an ad and while input
//    is locked.
//  - Focus lost or minimised: deactivated; focus regained or restored: activated, then
//    stageActivated (a phone's background and foreground events likewise).
//  - The close button emits deactivated (so the game saves), then ends the loop;
//    AppService::close() ends it after the handler that called it.
//  - The window carries the game's name and icon (the icon that the desktop entry shows too);
//    an icon that cannot be read leaves the system's own, said once on stderr.
//  - The stage is drawn only when it changed, in software into the window's own picture,
//    which is kept from frame to frame: there it is drawn again only where it changed
//    (Renderer::drawChanged), the ads over those rectangles, and only those rectangles are
//    sent to the display; a change that draws the same sends nothing. The whole stage is
//    drawn after a resize, when it shows again and when the ads change; an expose sends the
//    whole picture again without drawing. Where SDL can make no such picture, the system's
//    renderer draws whole frames.
//  - Between frames the loop sleeps until the next frame tick (only while something
//    animates, see Stage::animating), timer or event, at most a second, and it moves the
//    stage on by the real time that passed (a gap longer than the sleep asked for by more
//    than maxStepMs counts as that much).

#include <functional>
#include <string>
#include <vector>

#include "Services.h"

struct SDL_Surface;
struct SDL_Rect;

namespace pf {

class Stage;
class DesktopServices;

struct WindowOptions {
    std::string title = "Room Escape";
    std::string iconPath;       // the window's icon (a PNG); empty: none
    int width = 0, height = 0;  // the window's first size; 0: the stage's size
    std::string fontPath;       // empty: the font fontconfig gives for "DejaVu Sans"
    double maxStepMs = 250;

    // For tests, a loop on virtual time: when set, the loop asks clockMs() for the time
    // instead of the system clock, calls waitFor(ms) instead of waiting for SDL events
    // (then takes the queued ones), and calls framed() after each frame it shows.
    std::function<double()> clockMs;
    std::function<void(int ms)> waitFor;
    std::function<void()> framed;
    std::function<void(bool hand)> cursorShown;  // after each change of the cursor
    // After each frame shown: the window's picture (null where the system's renderer draws)
    // and the rectangles of it sent to the display, in window pixels.
    std::function<void(SDL_Surface* picture, const std::vector<SDL_Rect>& sent)> sent;
};

// The key an SDL scancode stands for.
Key keyForScancode(int scancode);

// Runs until the window is closed or the game closes the application. Returns 0, or 1
// when no window could be made (the reason on stderr).
int runWindow(Stage& stage, DesktopServices& services, const WindowOptions& options = {});

}  // namespace pf
