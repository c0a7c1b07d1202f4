#pragma once
// The game's messages to whoever runs it: what went wrong and what the game does instead
// ("no sound (...)", "save store ...: moved to ..."). Each is one line through SDL's log,
// which writes it to standard error: log() as "INFO: escape: <message>", logError() as
// "ERROR: escape: <message>". logError() is for what ends the game (an assets folder that
// cannot be used, art that cannot be loaded, a fault); the game goes on after a log().
// Never for the script driver's report, which is the program's own output.

#include <string>

namespace pf {

void log(const std::string& message);
void logError(const std::string& message);

}  // namespace pf
