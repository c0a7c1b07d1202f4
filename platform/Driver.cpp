/*
 * Plays a script against a stage and a set of fakes, and turns what happens into counts and an
 * exit code. The text is first flattened by expand, which puts included scripts in place, and then
 * Run::play splits each line into words and looks the first one up in a table of commands. Three
 * outcomes are kept apart: a bad line stops the run with 2, a failed expectation is counted and
 * play goes on, and an action that cannot be done is counted and ends the script. Quoted words
 * carry a leading \x01 from split until plain removes it, so raw words must go through plain
 * before they are compared or shown.
 */
#include "Driver.h"

#include "Cover.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace pf {

namespace {

// A line that cannot be understood, as opposed to one that did not hold. runText catches it ahead
// of std::exception, so it gives 2 where an exception out of the game gives 1.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a line into words; "..." is one word (with \" and \\ escapes).
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        // Only a '#' at the start of a word begins a comment: in a#b it is part of the word, as it
        // is inside quotes.
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The character after a backslash is taken as it stands, so \n gives the letter n
                // and not a line break.
                if (c == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) throw BadLine("unclosed quote");
            // The mark also keeps "" from being an empty word, and lets isNumber and expect text
            // tell "5" from 5.
            out.push_back("\x01" + w);  // marks a quoted word
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
            out.push_back(w);
        }
    }
    return out;
}

std::string plain(const std::string& w) { return !w.empty() && w[0] == '\x01' ? w.substr(1) : w; }
bool quoted(const std::string& w) { return !w.empty() && w[0] == '\x01'; }

// A quoted number is accepted here, unlike in isNumber, since the mark is removed first.
double number(const std::string& w, const char* what) {
    try {
        std::size_t used = 0;
        double v = std::stod(plain(w), &used);
        // stod stops at the first character it cannot use, so 12px would pass as 12 without the
        // length check. The empty BadLine never leaves: the catch below replaces it, like stod's
        // own exceptions, with the full message.
        if (used != plain(w).size() || !std::isfinite(v)) throw BadLine("");
        return v;
    } catch (...) {
        throw BadLine(std::string(what) + " must be a number, not \"" + plain(w) + "\"");
    }
}

// Tells a coordinate from a target name. The whole word must be a number, and a quoted one never
// is, so a clip named 5 can be written "5" where a point would also fit.
bool isNumber(const std::string& w) {
    if (quoted(w) || w.empty()) return false;
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    return end && *end == '\0';
}

// Stream formatting drops trailing zeros: 12.5 prints as 12.5, where std::to_string would give
// 12.500000.
std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Puts words back together with one space between them. Runs of blanks outside quotes shrink to
// one, and the quotes around a quoted word are gone.
std::string join(const std::vector<std::string>& v, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < v.size(); ++i) out += (i > from ? " " : "") + plain(v[i]);
    return out;
}

// A failed expectation: what was expected, what was found.
struct Outcome {
    // found is filled in whether or not the expectation holds, but it is read only when ok is
    // false. Some cases therefore name just the opposite state.
    bool ok;
    std::string found;
};

}  // namespace

// The stage is held by pointer because setStage swaps it after a restart, while the fakes stay the
// same for the driver's life. The driver owns neither, so both must outlive their use here.
ScriptDriver::ScriptDriver(Stage& stage, FakeServices& fakes) : stage_(&stage), fakes_(fakes) {}

// Compares the target's names with each displayed clip and its ancestors, from the last name
// upward. So menu/play matches root/menu/play but not root/menu/box/play. Exactly one match is a
// success; otherwise the result is null and why lists candidates.
ClipPtr ScriptDriver::resolve(const std::string& target, std::string& why) const {
    std::vector<std::string> want;
    {
        std::size_t start = 0;
        for (;;) {
            std::size_t s = target.find('/', start);
            // Cuts at each slash: a/b gives a, then b when no further slash is found. There is at
            // least one entry even for an empty target, which want.back() below relies on.
            want.push_back(target.substr(start, s == std::string::npos ? std::string::npos : s - start));
            if (s == std::string::npos) break;
            start = s + 1;
        }
    }
    std::vector<ClipPtr> matches;
    std::vector<std::string> sameName;
    for (const auto& c : stage_->displayList()) {
        const Clip* at = c.get();
        bool ok = true;
        for (auto it = want.rbegin(); it != want.rend(); ++it) {
            // A null clip here means the target has more names than the clip has ancestors, which
            // is no match.
            if (!at || at->name() != *it) {
                ok = false;
                break;
            }
            at = at->parent();
        }
        if (ok) matches.push_back(c);
        else if (c->name() == want.back()) sameName.push_back(c->path());
    }
    if (matches.size() == 1) return matches[0];
    if (matches.empty()) {
        why = "no clip \"" + target + "\" on the display list";
        if (!sameName.empty()) {
            why += "; clips named \"" + want.back() + "\":";
            // At most twelve paths are listed, to keep the message on a readable line.
            for (std::size_t i = 0; i < sameName.size() && i < 12; ++i) why += " " + sameName[i];
        } else if (stage_->root()) {
            why += "; the root holds:";
            for (const auto& ch : stage_->root()->children()) why += " " + ch->name();
        }
    } else {
        why = "\"" + target + "\" matches " + std::to_string(matches.size()) + " clips:";
        for (std::size_t i = 0; i < matches.size() && i < 12; ++i) why += " " + matches[i]->path();
    }
    return nullptr;
}

bool ScriptDriver::visibleCentre(const Clip& clip, const Stage& stage, Point& at, std::string& why) {
    Rect r = partOnStage(clip, stage);
    if (r.empty()) {
        why = clip.path() + " is not on the stage: no part of it lies inside the stage and its masks";
        return false;
    }
    // The centre is that of the visible rectangle and not of the whole clip: a part at 10, 20 that
    // is 100 wide and 40 high gives 60, 40.
    at = {r.x + r.w / 2, r.y + r.h / 2};
    return true;
}

// Checks in turn that some part is on the stage, that the clip is shown, and that some point of it
// takes a press. The first check that fails supplies the message. The point may have been written
// even when the result is false.
bool ScriptDriver::pressPoint(const Clip& clip, const Stage& stage, Point& at, std::string& why) {
    if (!visibleCentre(clip, stage, at, why)) return false;
    if (!clip.shownOnStage()) {
        why = clip.path() + " is hidden";
        return false;
    }
    TapPoint t = tapPoint(clip, stage);
    if (t.found) {
        at = t.at;
        return true;
    }
    if (!t.hasTapArea) {
        why = clip.path() + " takes no press anywhere in its visible part";
        // The point still holds the visible centre from visibleCentre, since tapPoint found
        // nothing to replace it with.
        ClipPtr there = stage.hitTest(at.x, at.y);
        if (there) why += "; " + there->path() + " takes it at its centre";
        return false;
    }
    why = clip.path() + " is covered wherever it would take a press, by " + describeCovers(t.covers);
    return false;
}

namespace {

// A script's whole text, or "" with `why` set: a folder or a file that cannot be opened.
bool readScript(const std::filesystem::path& path, std::string& text, std::string& why) {
    std::error_code ec;
    // Asked before opening, because on some platforms a folder opens as a stream and fails only
    // when read. With the error code, a missing path gives false instead of throwing and is
    // reported by the open below.
    if (std::filesystem::is_directory(path, ec)) {
        why = "is a folder, not a script";
        return false;
    }
    // Cleared so that an error left by an earlier call is not reported as the reason. A failed
    // open need not set errno, hence the fallback text.
    errno = 0;
    std::ifstream in(path);
    if (!in) {
        why = std::string("cannot be read: ") + (errno ? std::strerror(errno) : "unknown reason");
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // The input stream is checked and not ss: copying an empty file sets the fail bit on ss, yet
    // an empty script is valid.
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    text = ss.str();
    return true;
}

}  // namespace

// Looks at the first line only. With #! args: --a "b c" the result is two words, --a and b c. A
// first line of another form gives no options and no error.
std::vector<std::string> ScriptDriver::optionsOfText(const std::string& name, const std::string& text) {
    std::string first = text.substr(0, text.find('\n'));
    // A script saved with CRLF line ends leaves a carriage return here, since the cut is made at
    // the line feed.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    if (first.rfind("#!", 0) != 0) return {};
    std::size_t at = first.find_first_not_of(" \t", 2);
    if (at == std::string::npos || first.compare(at, 5, "args:") != 0) return {};
    std::vector<std::string> words;
    try {
        // The rules are those of any script line, so an unquoted word that starts with '#' ends
        // the options.
        words = split(first.substr(at + 5));
    } catch (const BadLine& e) {
        // BadLine is known only inside this source file, so callers get a plain runtime_error
        // instead.
        throw std::runtime_error(name + ":1: " + first + ": bad line: " + e.what());
    }
    for (auto& w : words) w = plain(w);
    return words;
}

std::vector<std::string> ScriptDriver::optionsOf(const std::string& path) {
    std::string text, why;
    if (!readScript(path, text, why)) return {};
    return optionsOfText(path, text);
}

int ScriptDriver::runFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::string text, why;
    if (!readScript(path, text, why)) {
        err << path << ": " << why << "\n";
        out << "nothing played: the script cannot be read\n";
        return 2;
    }
    return runText(path, text, out);
}

namespace {

struct ScriptLine {
    std::string file;
    int line;
    std::string text;
};

// The script's lines with every "include FILE" replaced by that file's lines (a path relative
// to the including file's folder), each line keeping its file and number.
void expand(const std::string& name, const std::string& text, int depth, std::vector<ScriptLine>& out) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank lines, comments and include lines count too, so the number is the one an editor
        // shows.
        ++n;
        std::vector<std::string> w;
        try {
            w = split(line);
        } catch (const BadLine&) {
            out.push_back({name, n, line});  // reported when it is played
            continue;
        }
        if (w.empty() || plain(w[0]) != "include") {
            out.push_back({name, n, line});
            continue;
        }
        // The message already carries file, number and line, since no ScriptLine exists for an
        // include. runText prints it as it is.
        auto bad = [&](const std::string& why) {
            throw BadLine(name + ":" + std::to_string(n) + ": " + line + ": bad line: " + why);
        };
        if (w.size() != 2) bad("include FILE");
        // The top script has depth 0, so a chain of eight includes is allowed and a ninth is
        // refused. This is also what stops a script that includes itself.
        if (depth >= 8) bad("includes nested too deep");
        std::filesystem::path p(plain(w[1]));
        // For a script named without a folder, parent_path is empty and the file is looked for in
        // the working directory.
        if (p.is_relative()) p = std::filesystem::path(name).parent_path() / p;
        std::string included, why;
        if (!readScript(p, included, why)) bad(p.string() + " " + why);
        expand(p.string(), included, depth + 1, out);
    }
}

}  // namespace

// ---------------------------------------------------------------- the commands
// One small function a command, each taking the line's words; the table lists them in the
// order of Driver.h's list.

namespace {
using Words = std::vector<std::string>;
// After a command: the next line, or the end of the script (an action could not be played).
enum class Next { Go, End };
}  // namespace

struct ScriptDriver::Run {
    ScriptDriver& d;
    std::ostream& out;
    // The line being played, owned by runText's list, which does not change during the run. play
    // sets it before anything else, and fail needs it set.
    const ScriptLine* at = nullptr;
    // Belongs to this run alone, whereas passed_ and failed_ live in the driver and add up over
    // several runs.
    int result = 0;

    // Asked of the driver each time and not kept, so commands after a restart reach the new stage.
    Stage& stage() const { return *d.stage_; }
    FakeServices& fakes() const { return d.fakes_; }

    // A line that did not hold: where, then why.
    void fail(const std::string& why) {
        out << at->file << ":" << at->line << ": " << at->text << ": " << why << "\n";
        ++d.failed_;
        result = 1;
    }
    void count(const Outcome& o, const std::string& before) {
        if (o.ok) ++d.passed_;
        else fail(before + o.found);
    }

    // The point of words i (X Y, or a target); press: where the target itself takes a press.
    bool pointOf(const Words& w, std::size_t i, Point& p, std::string& why, bool press = false) const {
        // Both words must be numbers to make a point: tap 100 200 is a point, but tap 100 looks
        // for a clip named 100.
        if (i + 1 < w.size() && isNumber(w[i]) && isNumber(w[i + 1])) {
            p = {number(w[i], "x"), number(w[i + 1], "y")};
            return true;
        }
        if (i >= w.size()) throw BadLine("a target is missing");
        ClipPtr c = d.resolve(plain(w[i]), why);
        if (!c) return false;
        return press ? pressPoint(*c, stage(), p, why) : visibleCentre(*c, stage(), p, why);
    }

    // ---- expectations (the words from i on)
    Outcome evaluate(const Words& w, std::size_t i) const {
        if (i >= w.size()) throw BadLine("expect what?");
        const std::string head = plain(w[i]);
        if (head == "locked" || head == "unlocked") return expectLock(w, i);
        if (head == "store") return expectStore(w, i);
        if (head == "event" || head == "no") return expectEvent(w, i);
        return expectTarget(w, i);
    }

    Outcome expectLock(const Words& w, std::size_t i) const {
        const std::string head = plain(w[i]);
        if (w.size() != i + 1) throw BadLine("expect " + head + " takes nothing more");
        const bool want = head == "locked";
        return {stage().inputLocked() == want, stage().inputLocked() ? "locked" : "unlocked"};
    }

    Outcome expectStore(const Words& w, std::size_t i) const {
        if (i + 2 >= w.size()) throw BadLine("expect store NAME empty | key KEY VALUE");
        const std::string storeName = plain(w[i + 1]);
        // Checked here so that a bad name counts as a bad line. MemoryStoreService::open would
        // refuse it too, but with a StoreError.
        if (!isPlainStoreName(storeName)) throw BadLine("bad store name \"" + storeName + "\"");
        // The stores the stage itself uses come first, so the expectation sees what the game
        // saved. The fakes serve only when the stage has no store service.
        auto store = stage().services() && stage().services()->stores ? stage().services()->stores->open(storeName)
                                                                      : fakes().stores.open(storeName);
        const std::string what = plain(w[i + 2]);
        if (what == "empty") {
            if (w.size() != i + 3) throw BadLine("expect store NAME empty takes nothing more");
            return {store->size() == 0, "size " + std::to_string(store->size())};
        }
        if (what == "key") {
            if (i + 4 >= w.size()) throw BadLine("expect store NAME key KEY VALUE");
            Value want;
            try {
                // split takes off the quotes of a quoted word, so a JSON string has to be written
                // "\"abc\"" to arrive here as "abc". A word like {"a":1} starts with a brace and
                // keeps its inner quotes.
                want = Value::parse(join(w, i + 4));
            } catch (...) {
                throw BadLine("the value is not JSON: " + join(w, i + 4));
            }
            auto got = store->get(plain(w[i + 3]));
            if (!got) return {false, "no key"};
            return {*got == want, got->dump()};
        }
        throw BadLine("expect store NAME empty | key KEY VALUE");
    }

    Outcome expectEvent(const Words& w, std::size_t i) const {
        const bool negate = plain(w[i]) == "no";
        // The index of the word event: i itself, or the one after no.
        const std::size_t j = i + (negate ? 1 : 0);
        if (negate && (j >= w.size() || plain(w[j]) != "event")) throw BadLine("expect no event ...");
        if (j + 1 >= w.size()) throw BadLine("expect event sound|url|ad|exit ...");
        const std::string kind = plain(w[j + 1]);
        if (kind != "sound" && kind != "sound-stop" && kind != "url" && kind != "ad" && kind != "exit" && kind != "keepawake")
            throw BadLine("unknown event kind \"" + kind + "\" (sound, sound-stop, url, ad, exit, keepawake)");
        std::string want = kind;
        if (j + 2 < w.size()) want += " " + join(w, j + 2);
        auto events = fakes().log.sinceMark();
        // Every look uses up the log, whether it succeeds or not. If sounds A and B were both
        // logged before expect event sound A, a following expect event sound B no longer sees B.
        fakes().log.mark();
        const bool seen = std::any_of(events.begin(), events.end(), [&](const std::string& e) {
            // The space makes the match end at a whole word: keepawake matches "keepawake on", but
            // sound does not match "sound-stop".
            return e == want || e.rfind(want + " ", 0) == 0;
        });
        std::string found;
        for (const auto& e : events) found += (found.empty() ? "" : "; ") + e;
        if (found.empty()) found = "no events";
        return {negate ? !seen : seen, found};
    }

    Outcome expectTarget(const Words& w, std::size_t i) const {
        const std::string head = plain(w[i]);
        if (i + 1 >= w.size()) throw BadLine("expect " + head + " what?");
        const std::string what = plain(w[i + 1]);
        std::string why;
        // A null clip is not yet a failure: absent wants it, and for the others the wording is
        // checked first. A misspelled expectation is thus a bad line even when the clip is
        // missing.
        ClipPtr c = d.resolve(head, why);
        if (what == "absent") {
            if (w.size() != i + 2) throw BadLine("expect T absent takes nothing more");
            return {c == nullptr, c ? c->path() + " exists" : "absent"};
        }
        static const std::vector<std::string> kinds{"frame", "label", "visible", "hidden", "text", "at"};
        if (std::find(kinds.begin(), kinds.end(), what) == kinds.end())
            throw BadLine("unknown expectation \"" + what + "\" (frame, label, visible, hidden, absent, text, at)");
        if (what == "frame" && w.size() != i + 3) throw BadLine("expect T frame N");
        if (what == "label" && w.size() != i + 3) throw BadLine("expect T label NAME");
        if (what == "text" && (w.size() != i + 3 || !quoted(w[i + 2]))) throw BadLine("expect T text \"S\"");
        if (what == "at" && w.size() != i + 4) throw BadLine("expect T at X Y");
        if ((what == "visible" || what == "hidden") && w.size() != i + 2)
            throw BadLine("expect T " + what + " takes nothing more");
        const int wantFrame = what == "frame" ? static_cast<int>(number(w[i + 2], "the frame")) : 0;
        const double ax = what == "at" ? number(w[i + 2], "x") : 0, ay = what == "at" ? number(w[i + 3], "y") : 0;
        if (!c) return {false, why};
        if (what == "frame") return {c->currentFrame() == wantFrame, "frame " + std::to_string(c->currentFrame())};
        if (what == "label") return {c->currentLabel() == plain(w[i + 2]), "label \"" + c->currentLabel() + "\""};
        if (what == "visible") return {c->shownOnStage(), "hidden"};
        if (what == "hidden") return {!c->shownOnStage(), "visible"};
        if (what == "text") return {c->text() == plain(w[i + 2]), "text \"" + c->text() + "\""};
        // This is the clip's own origin in stage units, not the centre that pointer commands use.
        Point p = c->localToGlobal({0, 0});
        // Each axis may be off by less than half a unit: for an expected 100, 100.4 holds and
        // 100.5 does not.
        return {std::abs(p.x - ax) < 0.5 && std::abs(p.y - ay) < 0.5, "at " + fmt(p.x) + " " + fmt(p.y)};
    }

    // ---- the commands
    static Next wait(Run& r, const Words& w) {
        // Taken first because a condition has its own number of words, which the check below would
        // refuse.
        if (w.size() >= 2 && plain(w[1]) == "until") return r.waitUntil(w);
        if (w.size() != 2) throw BadLine("wait MS");
        const double ms = number(w[1], "the time");
        if (ms < 0) throw BadLine("the time must not be negative");
        if (ms > kLongestWaitMs) throw BadLine("a wait is at most a day of game time (86400000 ms)");
        r.stage().advance(ms);
        return Next::Go;
    }

    Next waitUntil(const Words& w) {
        if (w.size() < 3) throw BadLine("wait until what?");
        evaluate(w, 2);  // checks the line before any time passes
        double waited = 0;
        // For an event, this look starts after the mark set by the one above, so only events
        // logged by the advances below can end the wait.
        Outcome o = evaluate(w, 2);
        // The limit is game time, looked at once a frame: with frames of 40 ms it allows 1500
        // looks.
        while (!o.ok && waited < 60000) {
            stage().advance(stage().frameMs());
            waited += stage().frameMs();
            if (d.stopped && d.stopped()) break;
            o = evaluate(w, 2);
        }
        count(o, "still not so after 60 s; found ");
        return Next::Go;
    }

    // tap, press, release and move: at a target or a point.
    static Next pointer(Run& r, const Words& w) {
        const std::string cmd = plain(w[0]);
        if (w.size() != 2 && w.size() != 3) throw BadLine(cmd + " T | " + cmd + " X Y");
        // A tap is a press and a release in one command, with no game time between them. A move
        // sets neither flag.
        const bool down = cmd == "tap" || cmd == "press", up = cmd == "tap" || cmd == "release";
        Point p;
        std::string why;
        // Only a press has to land where the target takes it; release and move aim at the visible
        // centre.
        if (!r.pointOf(w, 1, p, why, down)) {
            r.fail(why);
            // Later lines count on this action having happened, so the script ends here instead of
            // reporting failures that follow from it.
            return Next::End;
        }
        r.stage().pointerMove(p.x, p.y);
        if (down) r.stage().pointerDown(p.x, p.y);
        if (up) r.stage().pointerUp(p.x, p.y);
        return Next::Go;
    }

    static Next drag(Run& r, const Words& w) {
        std::size_t second = 2;
        // Five words are two points and three are two targets. With four, one end is a point: if
        // the first word is a number it is X Y T and the second end starts at word 3, otherwise it
        // is T X Y and starts at word 2.
        if (w.size() == 5) second = 3;
        else if (w.size() == 4) second = isNumber(w[1]) ? 3 : 2;
        else if (w.size() != 3) throw BadLine("drag T1 T2");
        Point a, b;
        std::string why;
        // Both ends are found before the pointer moves, so a drag with an unknown end presses
        // nothing.
        if (!r.pointOf(w, 1, a, why, true) || !r.pointOf(w, second, b, why)) {
            r.fail(why);
            return Next::End;
        }
        Stage& s = r.stage();
        s.pointerMove(a.x, a.y);
        s.pointerDown(a.x, a.y);
        const int steps = 12;
        // One step a frame, in equal parts: a drag from 0 to 120 moves by 10 each time and reaches
        // the end at the twelfth.
        for (int k = 1; k <= steps; ++k) {
            s.pointerMove(a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps);
            s.advance(s.frameMs());
        }
        // The pointer rests at the end for eight more frames, still pressed, so the game runs with
        // it there before the release.
        for (int k = 0; k < 8; ++k) s.advance(s.frameMs());
        s.pointerUp(b.x, b.y);
        return Next::Go;
    }

    static Next key(Run& r, const Words& w) {
        if (w.size() != 2) throw BadLine("key back|menu|search");
        const std::string k = plain(w[1]);
        // Keys go to the fake application and not to the stage. Back also closes the application
        // unless a listener prevents the default.
        if (k == "back") r.fakes().app.sendKey(Key::Back);
        else if (k == "menu") r.fakes().app.sendKey(Key::Menu);
        else if (k == "search") r.fakes().app.sendKey(Key::Search);
        else throw BadLine("key back|menu|search");
        return Next::Go;
    }

    static Next background(Run& r, const Words& w) {
        if (w.size() != 1) throw BadLine("background takes nothing more");
        r.fakes().app.toBackground();
        return Next::Go;
    }

    static Next foreground(Run& r, const Words& w) {
        if (w.size() != 1) throw BadLine("foreground takes nothing more");
        r.fakes().app.toForeground();
        return Next::Go;
    }

    static Next network(Run& r, const Words& w) {
        if (w.size() != 2) throw BadLine("network up|down|none");
        const std::string s = plain(w[1]);
        // up and down both report the single interface eth0 and differ in its flag; none emits a
        // change without a list and leaves the earlier list in place.
        if (s == "up") r.fakes().network.change(std::vector<NetInterface>{{"eth0", true}});
        else if (s == "down") r.fakes().network.change(std::vector<NetInterface>{{"eth0", false}});
        else if (s == "none") r.fakes().network.changeWithNoList();
        else throw BadLine("network up|down|none");
        return Next::Go;
    }

    static Next expect(Run& r, const Words& w) {
        // Goes on whatever the outcome, so one run can report several failed expectations.
        r.count(r.evaluate(w, 1), "found ");
        return Next::Go;
    }

    static Next screenshot(Run& r, const Words& w) {
        if (w.size() != 2) throw BadLine("screenshot FILE");
        if (!r.d.screenshot) {
            r.fail("this build takes no screenshots");
            return Next::End;
        }
        const std::string err = r.d.screenshot(plain(w[1]));
        if (err.empty()) return Next::Go;
        r.fail(err);
        return Next::End;
    }

    static Next restart(Run& r, const Words& w) {
        if (w.size() != 1) throw BadLine("restart takes nothing more");
        if (!r.d.restart) {
            r.fail("this build cannot restart the game");
            return Next::End;
        }
        const std::string err = r.d.restart();
        if (err.empty()) return Next::Go;
        r.fail(err);
        return Next::End;
    }

    // A row of the command table. The functions are static and take the Run as an argument, so a
    // plain function pointer is enough.
    struct Command {
        const char* name;
        Next (*play)(Run&, const Words&);
    };
    // "include" is played where the script is read (expand).
    static constexpr Command kCommands[] = {
        {"wait", wait},           {"tap", pointer},          {"press", pointer},      {"release", pointer},
        {"move", pointer},        {"drag", drag},            {"key", key},            {"background", background},
        {"foreground", foreground}, {"network", network},    {"expect", expect},      {"screenshot", screenshot},
        {"restart", restart},
    };

    // Plays one line; a bad line throws BadLine.
    Next play(const ScriptLine& line) {
        // Set before the command runs, so that fail can name this line even when the game throws
        // in the middle of it.
        at = &line;
        const Words w = split(line.text);
        if (w.empty()) return Next::Go;
        const std::string cmd = plain(w[0]);
        // Once the game has closed, only expectations and a restart go on.
        if (d.stopped && d.stopped() && cmd != "expect" && cmd != "restart") return Next::End;
        for (const Command& c : kCommands)
            if (cmd == c.name) return c.play(*this, w);
        throw BadLine("unknown command \"" + cmd + "\"");
    }
};

int ScriptDriver::runText(const std::string& name, const std::string& text, std::ostream& out) {
    std::vector<ScriptLine> lines;
    try {
        // All includes are read before the first line is played, so a missing file is reported
        // with the game untouched.
        expand(name, text, 0, lines);
    } catch (const BadLine& e) {
        out << e.what() << "\n" << passed_ << " passed, " << failed_ << " failed\n";
        return 2;
    }
    Run run{*this, out};
    try {
        for (const ScriptLine& line : lines) {
            try {
                // The inner handler deals with bad lines. Any other exception leaves the loop,
                // counts as one failure of the current line and ends the script.
                if (run.play(line) == Next::End) break;
            } catch (const BadLine& e) {
                out << line.file << ":" << line.line << ": " << line.text << ": bad line: " << e.what() << "\n";
                out << passed_ << " passed, " << failed_ << " failed\n";
                return 2;
            }
        }
    } catch (const std::exception& e) {
        run.fail(std::string("the game failed: ") + e.what());
    }
    // The counts cover the driver's whole life: after a run with 2 passed, a second with 3 prints
    // 5.
    out << passed_ << " passed, " << failed_ << " failed\n";
    return run.result;
}

}  // namespace pf
