/*
 * Stores the keep-awake wish first and touches SDL's screen saver only while SDL video is
 * initialised.
 */
#include "DesktopApp.h"

#include <SDL.h>

namespace pf {

void DesktopApp::keepAwake(bool on) {
    awake_ = on;
    applyKeepAwake();
}

void DesktopApp::applyKeepAwake() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (awake_) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace pf
