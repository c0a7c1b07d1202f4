#pragma once
// The script driver: plays a scenario from a file as a player would, on virtual time.
//
// One command a line; '#' starts a comment. Targets are '/'-joined child names matched
// against the end of the full path of the clips now on the display list; no match or
// several matches is an error that lists what exists there. Commands:
//   wait MS (a day at most) | wait until CONDITION (CONDITION: anything that expect takes; 60 s at most)
//   tap T | press T    (at the point of T's visible part nearest to its centre where T or
//                       one of its descendants takes the press: see Cover.h; where something
//                       else takes it at every point, the line fails naming what covers T)
//   release T | move T  (at the centre of T's part inside the stage and its ancestors' masks)
//   tap X Y | press X Y | release X Y | move X Y   (stage units)
//   drag T1 T2 | drag X1 Y1 X2 Y2   (pressed on T1 as press T1 is, let go over T2's centre)
//   key back|menu|search | background | foreground | network up|down|none
//   expect T frame N | label NAME | visible | hidden | absent | text "S" | at X Y
//   expect store NAME empty | expect store NAME key KEY VALUE   (VALUE as JSON)
//   expect event sound|url|ad NAME... | expect event sound-stop|exit|keepawake | expect no event ...
//   expect locked | expect unlocked   (the input lock)
//   screenshot FILE
//   restart     (the application is closed and started again; what it saved is kept)
//   include FILE  (plays another script's lines here; FILE relative to this script's folder)
// Once the game has closed, only expectations and a restart are played; any other command
// ends the script there.
// A script carries the options it needs on its first line, "#! args: OPTIONS" (as on the
// command line, "..." quoting a word): the game reads them (optionsOf) before it starts, so
// `escape --headless --script FILE` alone plays it as the tests do. A relative path in them
// is taken from the script's folder. Where the command line gives an option too, the
// script's holds: it is what the script needs (its --network, --data-dir and --assets
// replace the command line's; its art paths come after the command line's).
// --headless, --script, --help and --version are not for a first line. An included file's
// first line is a comment like any other.
// The result: 0 when every expectation holds, 1 when one failed, 2 for a bad line or a
// script that cannot be read (a folder, a missing file: why goes to the error stream). One
// line per failed expectation, then "N passed, N failed"; for a script that cannot be read,
// "nothing played: the script cannot be read" instead.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "Fakes.h"
#include "Stage.h"

namespace pf {

inline constexpr double kLongestWaitMs = 24.0 * 3600 * 1000;

class ScriptDriver {
public:
    ScriptDriver(Stage& stage, FakeServices& fakes);

    // Writes a PNG of the stage; set by the front-end. Returns an error text or "".
    std::function<std::string(const std::string& file)> screenshot;
    // Called before each command (the app checks whether the game asked to close).
    std::function<bool()> stopped;
    // Closes the game and starts it again on a new stage, keeping the saves; set by the
    // front-end. Returns an error text or "". The new stage is given with setStage.
    std::function<std::string()> restart;
    void setStage(Stage& stage) { stage_ = &stage; }

    // Why a script cannot be read goes to `err` (to `out` in the short form).
    int runFile(const std::string& path, std::ostream& out, std::ostream& err);
    int runFile(const std::string& path, std::ostream& out) { return runFile(path, out, out); }
    int runText(const std::string& name, const std::string& text, std::ostream& out);

    // The options of a script's first line "#! args: ...", as words; none when the script has
    // no such line or cannot be read (runFile says why). A bad line (an unclosed quote)
    // throws std::runtime_error naming the file and the line.
    static std::vector<std::string> optionsOf(const std::string& path);
    static std::vector<std::string> optionsOfText(const std::string& name, const std::string& text);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

    // The centre of the visible part of a clip on the stage, or an error.
    static bool visibleCentre(const Clip& clip, const Stage& stage, Point& at, std::string& why);
    // Where a press on the clip reaches it (Cover.h), or an error that names what covers it.
    static bool pressPoint(const Clip& clip, const Stage& stage, Point& at, std::string& why);
    // Resolves a target path; on failure returns null and says why.
    ClipPtr resolve(const std::string& target, std::string& why) const;

private:
    struct Run;  // one run of a script: its lines, its commands (Driver.cpp)
    Stage* stage_;
    FakeServices& fakes_;
    int passed_ = 0, failed_ = 0;
};

}  // namespace pf
