/*
 * Hands each message to SDL as an argument, so percent signs in it stay literal.
 */
#include "Log.h"

#include <SDL_log.h>

namespace pf {

void log(const std::string& message) { SDL_Log("escape: %s", message.c_str()); }

void logError(const std::string& message) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "escape: %s", message.c_str());
}

}  // namespace pf
