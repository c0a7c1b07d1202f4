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
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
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

double number(const std::string& w, const char* what) {
    try {
        std::size_t used = 0;
        double v = std::stod(plain(w), &used);
        if (used != plain(w).size() || !std::isfinite(v)) throw BadLine("");
        return v;
    } catch (...) {
        throw BadLine(std::string(what) + " must be a number, not \"" + plain(w) + "\"");
    }
}

bool isNumber(const std::string& w) {
    if (quoted(w) || w.empty()) return false;
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    return end && *end == '\0';
}

std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string join(const std::vector<std::string>& v, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < v.size(); ++i) out += (i > from ? " " : "") + plain(v[i]);
    return out;
}

// A failed expectation: what was expected, what was found.
struct Outcome {
    bool ok;
    std::string found;
};

}  // namespace

ScriptDriver::ScriptDriver(Stage& stage, FakeServices& fakes) : stage_(&stage), fakes_(fakes) {}

ClipPtr ScriptDriver::resolve(const std::string& target, std::string& why) const {
    std::vector<std::string> want;
    {
        std::size_t start = 0;
        for (;;) {
            std::size_t s = target.find('/', start);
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
    at = {r.x + r.w / 2, r.y + r.h / 2};
    return true;
}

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
    if (std::filesystem::is_directory(path, ec)) {
        why = "is a folder, not a script";
        return false;
    }
    errno = 0;
    std::ifstream in(path);
    if (!in) {
        why = std::string("cannot be read: ") + (errno ? std::strerror(errno) : "unknown reason");
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    text = ss.str();
    return true;
}

}  // namespace

std::vector<std::string> ScriptDriver::optionsOfText(const std::string& name, const std::string& text) {
    std::string first = text.substr(0, text.find('\n'));
    if (!first.empty() && first.back() == '\r') first.pop_back();
    if (first.rfind("#!", 0) != 0) return {};
    std::size_t at = first.find_first_not_of(" \t", 2);
    if (at == std::string::npos || first.compare(at, 5, "args:") != 0) return {};
    std::vector<std::string> words;
    try {
        words = split(first.substr(at + 5));
    } catch (const BadLine& e) {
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
        auto bad = [&](const std::string& why) {
            throw BadLine(name + ":" + std::to_string(n) + ": " + line + ": bad line: " + why);
        };
        if (w.size() != 2) bad("include FILE");
        if (depth >= 8) bad("includes nested too deep");
        std::filesystem::path p(plain(w[1]));
        if (p.is_relative()) p = std::filesystem::path(name).parent_path() / p;
        std::string included, why;
        if (!readScript(p, included, why)) bad(p.string() + " " + why);
        expand(p.string(), included, depth + 1, out);
    }
}

}  // namespace

int ScriptDriver::runText(const std::string& name, const std::string& text, std::ostream& out) {
    std::vector<ScriptLine> lines;
    try {
        expand(name, text, 0, lines);
    } catch (const BadLine& e) {
        out << e.what() << "\n" << passed_ << " passed, " << failed_ << " failed\n";
        return 2;
    }
    std::string line;
    std::string file = name;
    int lineNo = 0;
    int result = 0;

    // press: the point is where the target itself takes a press, not merely its centre.
    auto pointOf = [&](const std::vector<std::string>& w, std::size_t i, Point& p, std::string& why,
                       bool press = false) -> bool {
        if (i + 1 < w.size() && isNumber(w[i]) && isNumber(w[i + 1])) {
            p = {number(w[i], "x"), number(w[i + 1], "y")};
            return true;
        }
        if (i >= w.size()) throw BadLine("a target is missing");
        ClipPtr c = resolve(plain(w[i]), why);
        if (!c) return false;
        return press ? pressPoint(*c, *stage_, p, why) : visibleCentre(*c, *stage_, p, why);
    };

    // Evaluates an expectation (the words after "expect"), or throws BadLine.
    auto evaluate = [&](const std::vector<std::string>& w, std::size_t i) -> Outcome {
        if (i >= w.size()) throw BadLine("expect what?");
        const std::string head = plain(w[i]);
        if (head == "locked" || head == "unlocked") {
            if (w.size() != i + 1) throw BadLine("expect " + head + " takes nothing more");
            bool want = head == "locked";
            return {stage_->inputLocked() == want, stage_->inputLocked() ? "locked" : "unlocked"};
        }
        if (head == "store") {
            if (i + 2 >= w.size()) throw BadLine("expect store NAME empty | key KEY VALUE");
            const std::string storeName = plain(w[i + 1]);
            if (!isPlainStoreName(storeName)) throw BadLine("bad store name \"" + storeName + "\"");
            auto store = stage_->services() && stage_->services()->stores
                             ? stage_->services()->stores->open(storeName)
                             : fakes_.stores.open(storeName);
            const std::string what = plain(w[i + 2]);
            if (what == "empty") {
                if (w.size() != i + 3) throw BadLine("expect store NAME empty takes nothing more");
                return {store->size() == 0, "size " + std::to_string(store->size())};
            }
            if (what == "key") {
                if (i + 4 >= w.size()) throw BadLine("expect store NAME key KEY VALUE");
                Value want;
                try {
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
        if (head == "event" || head == "no") {
            bool negate = head == "no";
            std::size_t j = i + (negate ? 1 : 0);
            if (negate && (j >= w.size() || plain(w[j]) != "event")) throw BadLine("expect no event ...");
            if (j + 1 >= w.size()) throw BadLine("expect event sound|url|ad|exit ...");
            const std::string kind = plain(w[j + 1]);
            if (kind != "sound" && kind != "sound-stop" && kind != "url" && kind != "ad" && kind != "exit" && kind != "keepawake")
                throw BadLine("unknown event kind \"" + kind + "\" (sound, sound-stop, url, ad, exit, keepawake)");
            std::string want = kind;
            if (j + 2 < w.size()) want += " " + join(w, j + 2);
            auto events = fakes_.log.sinceMark();
            fakes_.log.mark();
            bool seen = std::any_of(events.begin(), events.end(), [&](const std::string& e) {
                return e == want || e.rfind(want + " ", 0) == 0;
            });
            std::string found;
            for (const auto& e : events) found += (found.empty() ? "" : "; ") + e;
            if (found.empty()) found = "no events";
            return {negate ? !seen : seen, found};
        }
        // Expectations on a target.
        if (i + 1 >= w.size()) throw BadLine("expect " + head + " what?");
        const std::string what = plain(w[i + 1]);
        std::string why;
        ClipPtr c = resolve(head, why);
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
        int wantFrame = what == "frame" ? static_cast<int>(number(w[i + 2], "the frame")) : 0;
        double ax = what == "at" ? number(w[i + 2], "x") : 0, ay = what == "at" ? number(w[i + 3], "y") : 0;
        if (!c) return {false, why};
        if (what == "frame") return {c->currentFrame() == wantFrame, "frame " + std::to_string(c->currentFrame())};
        if (what == "label") return {c->currentLabel() == plain(w[i + 2]), "label \"" + c->currentLabel() + "\""};
        if (what == "visible") return {c->shownOnStage(), "hidden"};
        if (what == "hidden") return {!c->shownOnStage(), "visible"};
        if (what == "text") return {c->text() == plain(w[i + 2]), "text \"" + c->text() + "\""};
        Point p = c->localToGlobal({0, 0});
        return {std::abs(p.x - ax) < 0.5 && std::abs(p.y - ay) < 0.5, "at " + fmt(p.x) + " " + fmt(p.y)};
    };

    auto failAction = [&](const std::string& msg) {
        out << file << ":" << lineNo << ": " << line << ": " << msg << "\n";
        ++failed_;
        result = 1;
    };

    try {
        for (const ScriptLine& sl : lines) {
            line = sl.text;
            lineNo = sl.line;
            file = sl.file;
            std::vector<std::string> w;
            try {
                w = split(line);
                if (w.empty()) continue;
                const std::string cmd = plain(w[0]);
                // Once the game has closed, only expectations and a restart go on.
                if (stopped && stopped() && cmd != "expect" && cmd != "restart") break;
                if (cmd == "wait") {
                    if (w.size() >= 2 && plain(w[1]) == "until") {
                        if (w.size() < 3) throw BadLine("wait until what?");
                        evaluate(w, 2);  // checks the line before any time passes
                        double waited = 0;
                        Outcome o = evaluate(w, 2);
                        while (!o.ok && waited < 60000) {
                            stage_->advance(stage_->frameMs());
                            waited += stage_->frameMs();
                            if (stopped && stopped()) break;
                            o = evaluate(w, 2);
                        }
                        if (o.ok) {
                            ++passed_;
                        } else {
                            out << file << ":" << lineNo << ": " << line << ": still not so after 60 s; found "
                                << o.found << "\n";
                            ++failed_;
                            result = 1;
                        }
                        continue;
                    }
                    if (w.size() != 2) throw BadLine("wait MS");
                    double ms = number(w[1], "the time");
                    if (ms < 0) throw BadLine("the time must not be negative");
                    if (ms > kLongestWaitMs) throw BadLine("a wait is at most a day of game time (86400000 ms)");
                    stage_->advance(ms);
                } else if (cmd == "tap" || cmd == "press" || cmd == "release" || cmd == "move") {
                    if (w.size() != 2 && w.size() != 3) throw BadLine(cmd + " T | " + cmd + " X Y");
                    Point p;
                    std::string why;
                    if (!pointOf(w, 1, p, why, cmd == "tap" || cmd == "press")) {
                        failAction(why);
                        break;
                    }
                    stage_->pointerMove(p.x, p.y);
                    if (cmd == "tap" || cmd == "press") stage_->pointerDown(p.x, p.y);
                    if (cmd == "tap" || cmd == "release") stage_->pointerUp(p.x, p.y);
                } else if (cmd == "drag") {
                    Point a, b;
                    std::string why;
                    std::size_t second = 2;
                    if (w.size() == 5) second = 3;
                    else if (w.size() == 4) second = isNumber(w[1]) ? 3 : 2;
                    else if (w.size() != 3) throw BadLine("drag T1 T2");
                    if (!pointOf(w, 1, a, why, true) || !pointOf(w, second, b, why)) {
                        failAction(why);
                        break;
                    }
                    stage_->pointerMove(a.x, a.y);
                    stage_->pointerDown(a.x, a.y);
                    const int steps = 12;
                    for (int s = 1; s <= steps; ++s) {
                        stage_->pointerMove(a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps);
                        stage_->advance(stage_->frameMs());
                    }
                    for (int s = 0; s < 8; ++s) stage_->advance(stage_->frameMs());
                    stage_->pointerUp(b.x, b.y);
                } else if (cmd == "key") {
                    if (w.size() != 2) throw BadLine("key back|menu|search");
                    const std::string k = plain(w[1]);
                    if (k == "back") fakes_.app.sendKey(Key::Back);
                    else if (k == "menu") fakes_.app.sendKey(Key::Menu);
                    else if (k == "search") fakes_.app.sendKey(Key::Search);
                    else throw BadLine("key back|menu|search");
                } else if (cmd == "background" || cmd == "foreground") {
                    if (w.size() != 1) throw BadLine(cmd + " takes nothing more");
                    if (cmd == "background") fakes_.app.toBackground();
                    else fakes_.app.toForeground();
                } else if (cmd == "network") {
                    if (w.size() != 2) throw BadLine("network up|down|none");
                    const std::string s = plain(w[1]);
                    if (s == "up") fakes_.network.change(std::vector<NetInterface>{{"eth0", true}});
                    else if (s == "down") fakes_.network.change(std::vector<NetInterface>{{"eth0", false}});
                    else if (s == "none") fakes_.network.changeWithNoList();
                    else throw BadLine("network up|down|none");
                } else if (cmd == "expect") {
                    Outcome o = evaluate(w, 1);
                    if (o.ok) {
                        ++passed_;
                    } else {
                        out << file << ":" << lineNo << ": " << line << ": found " << o.found << "\n";
                        ++failed_;
                        result = 1;
                    }
                } else if (cmd == "restart") {
                    if (w.size() != 1) throw BadLine("restart takes nothing more");
                    if (!restart) {
                        failAction("this build cannot restart the game");
                        break;
                    }
                    std::string err = restart();
                    if (!err.empty()) {
                        failAction(err);
                        break;
                    }
                } else if (cmd == "screenshot") {
                    if (w.size() != 2) throw BadLine("screenshot FILE");
                    if (!screenshot) {
                        failAction("this build takes no screenshots");
                        break;
                    }
                    std::string err = screenshot(plain(w[1]));
                    if (!err.empty()) {
                        failAction(err);
                        break;
                    }
                } else {
                    throw BadLine("unknown command \"" + cmd + "\"");
                }
            } catch (const BadLine& e) {
                out << file << ":" << lineNo << ": " << line << ": bad line: " << e.what() << "\n";
                out << passed_ << " passed, " << failed_ << " failed\n";
                return 2;
            }
        }
    } catch (const std::exception& e) {
        out << file << ":" << lineNo << ": " << line << ": the game failed: " << e.what() << "\n";
        ++failed_;
        result = 1;
    }
    out << passed_ << " passed, " << failed_ << " failed\n";
    return result;
}

}  // namespace pf
