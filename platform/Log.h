#pragma once
// The game's messages to whoever runs it: what went wrong and what the game does instead
// ("no sound (...)", "save store ...: moved to ..."). Each is one line through SDL's log,
// which writes it to standard error as "INFO: escape: <message>". Never for the script
// driver's report, which is the program's own output.

#include <string>

namespace pf {

void log(const std::string& message);

}  // namespace pf
