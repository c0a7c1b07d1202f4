#include "Log.h"

#include <SDL_log.h>

namespace pf {

void log(const std::string& message) { SDL_Log("escape: %s", message.c_str()); }

}  // namespace pf
