/*
 * Turns JSON art files into one linked Art and can test that Art against a list of names the game
 * looks up. Loading has two phases: the files are first read into raw definitions that still point
 * into their parsed JSON, then linking fills a Symbol for each definition, following extends and
 * children recursively. The Loader carries the current file and JSON path through both phases, so
 * that a failure can say where it arose. Files must all be added before linking, because a symbol
 * may refer to one from a later file. Trouble ends the load with an ArtError instead of a partly
 * filled Art.
 */
#include "Art.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

namespace pf {

using nlohmann::json;
namespace fs = std::filesystem;

// An empty rectangle must not count, or its position would stretch the result. Otherwise the union
// spans the outer edges: {0, 0, 10, 10} with {20, 5, 10, 10} gives corners (0, 0) and (30, 15), so
// {0, 0, 30, 15}.
Rect Rect::united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Label names are unique within a loaded symbol, as fill() moves an existing label instead of
// adding a second one, so the first match is the sole one. An unknown label gives nullopt, not a
// frame number.
std::optional<int> Symbol::frameOfLabel(const std::string& label) const {
    for (const auto& [lname, frame] : labels)
        if (lname == label) return frame;
    return std::nullopt;
}

const Mask* Symbol::maskAt(int frame) const {
    for (const auto& m : masks)
        if (frame >= m.from && frame <= m.to) return &m;
    return nullptr;
}

// The Art keeps ownership, so the pointer is good for as long as the Art lives. A name that is not
// there gives null; get() is the form for callers that cannot go on without the symbol.
const Symbol* Art::find(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : it->second.get();
}

const Symbol& Art::get(const std::string& name) const {
    if (const Symbol* s = find(name)) return *s;
    throw ArtError("art: no symbol \"" + name + "\"");
}

namespace {

// Stands for the end of a span written as "all" until the symbol's frame count is known. It comes
// with toEnd set, and validate() then puts the real last frame in its place. It must stay above
// kMaxFrames, or a span written with numbers could be taken for an open one.
constexpr int kAll = 1 << 30;
constexpr double kMaxStageSide = 16384;  // stage units
constexpr double kMaxCoord = 1e6;        // positions and sizes, stage units
constexpr double kMaxScale = 1000;
constexpr double kMaxTextSize = 1000;

using Object = json::object_t;

// The keys of a symbol, in the order they are applied.
enum SymKey { kExtends, kFrames, kLength, kLabels, kStops, kAutoplay, kSounds, kField, kText, kDraw, kChildren,
              // kSymKeys has to stay last: its value is the number of keys and gives fill() the
              // size of its lookup array.
              kMask, kSymKeys };

// Switching on the length first leaves at most four comparisons for a key. A new key must go under
// the case of its own length, since under another it could not match. The result indexes the array
// in fill(); -1 marks a key that is not a symbol's.
int symbolKey(std::string_view k) {
    switch (k.size()) {
        case 4:
            if (k == "mask") return kMask;
            if (k == "text") return kText;
            if (k == "draw") return kDraw;
            break;
        case 5:
            if (k == "stops") return kStops;
            if (k == "field") return kField;
            break;
        case 6:
            if (k == "frames") return kFrames;
            if (k == "labels") return kLabels;
            if (k == "sounds") return kSounds;
            if (k == "length") return kLength;
            break;
        case 7:
            if (k == "extends") return kExtends;
            break;
        case 8:
            if (k == "children") return kChildren;
            if (k == "autoplay") return kAutoplay;
            break;
        default: break;
    }
    return -1;
}

// The keys of a placement besides the symbol keys it may carry ("frames" and "text" are both).
enum PlaceKey { kName, kSymbol, kAt, kScale, kHidden, kPlaceFrames, kPlaceText, kPlaceKeys };

// Gives the index into the array of placement(), or -1. A -1 is not an error by itself: a
// placement without "symbol" may carry symbol keys too, and fill() then checks against both key
// sets.
int placementKey(std::string_view k) {
    if (k == "name") return kName;
    if (k == "symbol") return kSymbol;
    if (k == "at") return kAt;
    if (k == "scale") return kScale;
    if (k == "hidden") return kHidden;
    if (k == "frames") return kPlaceFrames;
    if (k == "text") return kPlaceText;
    return -1;
}

// Everything read from one source before symbols are linked together.
struct RawSymbol {
    // Both pointers lead into storage the Loader owns, files_ and docs_. Those lists hold
    // unique_ptrs, so growing them moves neither the strings nor the documents.
    const std::string* file;
    const json* def;
    int layer;  // which path of loadArtPaths it came from
    // Null until linkAll() has created the empty symbols; build() fills the object it points to.
    Symbol* sym = nullptr;
    // Building marks a symbol whose fill() is still running. Meeting it again in that state means
    // that it contains or extends itself.
    enum { Waiting, Building, Built } state = Waiting;
};

// Reads the files one by one, then links them. One Loader serves one load: it collects raw_ over
// the addFile() calls, and link() then works through the collection once.
class Loader {
public:
    explicit Loader(Art& art) : art_(art) {}

    // The checks in read() report through fail(). The catch turns what the JSON library itself
    // throws into an ArtError too, so callers have one type to handle.
    void addFile(const std::string& fileName, const std::string& text, int layer) {
        try {
            read(fileName, text, layer);
        } catch (const json::exception& e) {
            fail(e.what());
        }
    }

    void link() {
        try {
            linkAll();
        } catch (const json::exception& e) {
            fail(e.what());
        }
    }

private:
    void read(const std::string& fileName, const std::string& text, int layer) {
        // The name is stored before anything is parsed, because fail() needs file_ for its
        // message. It has its own heap object since raw definitions keep pointers to it for the
        // linking phase.
        files_.push_back(std::make_unique<std::string>(fileName));
        file_ = files_.back().get();
        path_.clear();
        // The document must outlive this call, as raw_ keeps pointers to the definitions inside
        // it. Moving the unique_ptr into docs_ at the end leaves the JSON where it is, so those
        // pointers still hold.
        auto doc = std::make_unique<json>(parse(text));
        const json& d = *doc;
        if (!d.is_object()) fail("the file must hold an object");
        const json* stage = nullptr;
        const json* sounds = nullptr;
        const json* symbols = nullptr;
        for (const auto& [key, value] : d.get_ref<const Object&>()) {
            if (std::string_view(key) == "stage") stage = &value;
            else if (std::string_view(key) == "sounds") sounds = &value;
            else if (std::string_view(key) == "symbols") symbols = &value;
            else fail("/" + key, "unknown key (expected stage, symbols, sounds)");
        }
        if (stage) readStage(*stage, layer);
        if (sounds) {
            At at(*this, "sounds");
            if (!sounds->is_array()) fail("must be a list of names");
            for (std::size_t i = 0; i < sounds->size(); ++i) {
                const json& n = (*sounds)[i];
                if (!n.is_string()) fail("/" + std::to_string(i), "must be a name");
                const auto& name = n.get_ref<const std::string&>();
                // Sound names gather over the files in the order they are first met, and a
                // repeated name is dropped. Two files may therefore list the same sound.
                if (std::find(art_.sounds.begin(), art_.sounds.end(), name) == art_.sounds.end())
                    art_.sounds.push_back(name);
            }
        }
        if (symbols) {
            At at(*this, "symbols");
            if (!symbols->is_object()) fail("must be an object of symbols");
            for (const auto& [name, def] : symbols->get_ref<const Object&>()) {
                if (!def.is_object()) fail("/" + name, "a symbol must be an object");
                // A definition in a later layer replaces the earlier one whole; nothing is merged.
                // With the paths {base, extra}, a symbol "Door" in both is taken from extra, layer
                // 1, while "Door" in two files of the folder base, both layer 0, is refused. The
                // replaced definition is gone, so the new "Door" cannot extend the old one: it
                // would find itself.
                auto [it, fresh] = raw_.try_emplace(name, RawSymbol{file_, &def, layer});
                if (!fresh) {
                    if (it->second.layer == layer)
                        fail("/" + name, "symbol defined twice (also in " + *it->second.file + ")");
                    it->second = RawSymbol{file_, &def, layer};
                }
            }
        }
        docs_.push_back(std::move(doc));
    }

    void linkAll() {
        // root is still empty when no file held a stage, as readStage() demands a root. This also
        // catches a load with no files.
        if (art_.root.empty()) throw ArtError("art: no file gives the stage (\"stage\": {..., \"root\": ...})");
        // Create every named symbol first so that references resolve in any order.
        for (auto& [name, raw] : raw_) {
            auto sym = std::make_unique<Symbol>();
            sym->name = name;
            sym->file = *raw.file;
            raw.sym = sym.get();
            art_.symbols.emplace_hint(art_.symbols.end(), name, std::move(sym));  // in order: no search
        }
        // Symbols that were already built through a reference return at once. Symbols written in
        // place are added to art_.symbols and not to raw_, so this loop does not run over a map
        // that grows.
        for (auto& [name, raw] : raw_) build(name, raw);
        // Tested after the building so that the root is sought among the finished set of symbols.
        // The message names stageFile_ because the stage may have come from another file than the
        // symbols.
        if (!art_.find(art_.root)) throw ArtError(stageFile_ + ": /stage/root: no symbol \"" + art_.root + "\"");
    }

    // The current place: one segment more while alive.
    struct At {
        Loader& l;
        std::size_t len;
        // Saves the old length before appending, so that the destructor can cut the path back to
        // it. Nested objects must end in reverse order, which block scope gives.
        At(Loader& loader, std::string_view seg) : l(loader), len(loader.path_.size()) {
            l.path_ += '/';
            l.path_ += seg;
        }
        At(Loader& loader, std::size_t index) : l(loader), len(loader.path_.size()) {
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, index);
            l.path_ += '/';
            l.path_.append(buf, r.ptr);
        }
        ~At() { l.path_.resize(len); }
        At(const At&) = delete;
        At& operator=(const At&) = delete;
    };

    [[noreturn]] void fail(const std::string& what) const { fail("", what); }
    // `more` extends the current path for this message only.
    [[noreturn]] void fail(const std::string& more, const std::string& what) const {
        // A message reads file, path, reason. For a third shape without its rectangle it might be
        // "room.json: /symbols/Door/draw/2: a shape needs a rect"; list positions count from 0.
        const std::string where = path_ + more;
        throw ArtError((file_ ? *file_ : std::string("art")) + ": " + (where.empty() ? "/" : where) + ": " + what);
    }

    // The JSON library's errors, a number too large for a double among them, become the
    // loader's, with the path where the reading stopped.
    json parse(const std::string& text) {
        try {
            return json::parse(text);
        } catch (const json::exception& e) {
            // The text is parsed a second time only after a failure, as the plain parse does not
            // tell which key or element it was in. Good files pay nothing for this.
            PathFinder finder;
            json::sax_parse(text, &finder);
            path_ = finder.path;
            fail("not valid JSON at byte " + std::to_string(finder.byte) + ": " + finder.message);
        }
    }

    // Follows a parse to the place of its error.
    struct PathFinder {
        struct Level {
            bool object;
            std::string key;
            std::size_t index = 0;
        };
        std::vector<Level> stack;
        std::string path, message;
        std::size_t byte = 0;

        // In a list, index counts the values finished so far and so equals the position of the one
        // being read. In an object the last key says the place, so nothing is counted.
        bool valueDone() {
            if (!stack.empty() && !stack.back().object) ++stack.back().index;
            return true;
        }
        bool null() { return valueDone(); }
        bool boolean(bool) { return valueDone(); }
        bool number_integer(json::number_integer_t) { return valueDone(); }
        bool number_unsigned(json::number_unsigned_t) { return valueDone(); }
        bool number_float(json::number_float_t, const std::string&) { return valueDone(); }
        bool string(std::string&) { return valueDone(); }
        bool binary(json::binary_t&) { return valueDone(); }
        bool start_object(std::size_t) {
            stack.push_back({true, {}});
            return true;
        }
        bool key(std::string& k) {
            stack.back().key = k;
            return true;
        }
        bool end_object() {
            // The closed object is itself a value of whatever holds it. It must be popped first,
            // so that the count goes up in the parent and not in the object that has just ended.
            stack.pop_back();
            return valueDone();
        }
        bool start_array(std::size_t) {
            stack.push_back({false, {}});
            return true;
        }
        bool end_array() {
            stack.pop_back();
            return valueDone();
        }
        bool parse_error(std::size_t position, const std::string&, const json::exception& e) {
            byte = position;
            message = e.what();
            // Joins the open levels into a path. For {"symbols": {"A": [1, 2, x the stack holds
            // the key symbols, the key A and a list with index 2, which gives /symbols/A/2. An
            // object that has no key yet ends the path, as there is no name to add.
            for (const auto& l : stack) {
                if (l.object && l.key.empty()) break;
                path += '/';
                path += l.object ? l.key : std::to_string(l.index);
            }
            return false;
        }
    };

    void readStage(const json& s, int layer) {
        At at(*this, "stage");
        if (!s.is_object()) fail("must be an object");
        // Within one layer a single file may give the stage. The initial stageLayer_ of -1 equals
        // no layer, so the first stage passes. A later layer takes over: it must name a root
        // again, but a width, height or fps it leaves out keeps the earlier value.
        if (stageLayer_ == layer && stageFile_ != *file_) fail("the stage is given already by " + stageFile_);
        stageLayer_ = layer;
        stageFile_ = *file_;
        const json* root = nullptr;
        for (const auto& [key, value] : s.get_ref<const Object&>()) {
            At k(*this, key);
            if (std::string_view(key) == "width") art_.width = number(value, 1, kMaxStageSide);
            else if (std::string_view(key) == "height") art_.height = number(value, 1, kMaxStageSide);
            else if (std::string_view(key) == "fps") art_.fps = number(value, 1, 240);
            else if (std::string_view(key) == "root") root = &value;
        }
        if (!root || !root->is_string()) fail("/root", "must name the root symbol");
        art_.root = root->get<std::string>();
    }

    // A number within [lo, hi].
    double number(const json& v, double lo, double hi) const {
        if (!v.is_number()) fail("must be a number");
        const double d = v.get<double>();
        // Written as a negated "inside" test so that a NaN, for which both comparisons are false,
        // would be refused as well.
        if (!(d >= lo && d <= hi)) fail("must be between " + fmt(lo) + " and " + fmt(hi));
        return d;
    }

    static std::string fmt(double d) {
        std::ostringstream o;
        // The stream's default of six digits keeps limits short: 16384 prints as 16384, and a
        // million as 1e+06.
        o << d;
        return o.str();
    }

    // A whole number within [lo, hi] (lo >= 0); the JSON may hold any 64-bit integer.
    int integer(const json& v, int lo, int hi, const char* what) const {
        // The JSON library stores non-negative integers as unsigned and negative ones as signed,
        // hence two branches. The comparison is made in 64 bits before the cast: 4294967297 would
        // become 1 in a 32-bit int and pass as a frame. A number written as 3.0 is a float and is
        // refused.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u >= static_cast<std::uint64_t>(lo) && u <= static_cast<std::uint64_t>(hi)) return static_cast<int>(u);
        } else if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            if (n >= lo && n <= hi) return static_cast<int>(n);
        }
        fail(std::string(what) + ", " + std::to_string(lo) + " to " + std::to_string(hi));
    }

    int frameNumber(const json& v) const { return integer(v, 1, kMaxFrames, "must be a frame number"); }

    Color color(const json& v) const {
        if (!v.is_string()) fail("a colour must be \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
        const std::string& s = v.get_ref<const std::string&>();
        auto hex = [&](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            fail("bad colour \"" + s + "\"");
        };
        if (s.empty() || s[0] != '#') fail("bad colour \"" + s + "\"");
        Color c;
        if (s.size() == 4) {
            // One digit stands for a doubled one, and 17 times a digit does that: f is 15 and
            // gives 255, 8 gives 136, the same as 88 in hex. Alpha is set only by the
            // nine-character form and otherwise keeps the default of Color.
            c.r = static_cast<std::uint8_t>(hex(s[1]) * 17);
            c.g = static_cast<std::uint8_t>(hex(s[2]) * 17);
            c.b = static_cast<std::uint8_t>(hex(s[3]) * 17);
        } else if (s.size() == 7 || s.size() == 9) {
            c.r = static_cast<std::uint8_t>(hex(s[1]) * 16 + hex(s[2]));
            c.g = static_cast<std::uint8_t>(hex(s[3]) * 16 + hex(s[4]));
            c.b = static_cast<std::uint8_t>(hex(s[5]) * 16 + hex(s[6]));
            if (s.size() == 9) c.a = static_cast<std::uint8_t>(hex(s[7]) * 16 + hex(s[8]));
        } else {
            fail("bad colour \"" + s + "\"");
        }
        return c;
    }

    Rect rect(const json& v) {
        if (!v.is_array() || v.size() != 4) fail("a rectangle must be [x, y, w, h]");
        double n[4];
        for (std::size_t i = 0; i < 4; ++i) {
            At at(*this, i);
            n[i] = number(v[i], -kMaxCoord, kMaxCoord);
        }
        Rect r{n[0], n[1], n[2], n[3]};
        // Zero width or height is allowed; just negative sizes are refused. The position may be
        // negative.
        if (r.w < 0 || r.h < 0) fail("width and height must not be negative");
        return r;
    }

    // [a, b] of numbers within the coordinates' range.
    std::pair<double, double> pair(const json& v, const char* shape, double lo = -kMaxCoord,
                                   double hi = kMaxCoord) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) fail(std::string("must be ") + shape);
        const double a = v[0].get<double>(), b = v[1].get<double>();
        if (!(a >= lo && a <= hi && b >= lo && b <= hi))
            fail(std::string(shape) + " must lie between " + fmt(lo) + " and " + fmt(hi));
        return {a, b};
    }

    Align align(const json& v) const {
        // The pointer is null for a value that is not a string, so a wrong type and an unknown
        // word end in the same message.
        const std::string* s = v.is_string() ? &v.get_ref<const std::string&>() : nullptr;
        if (s && *s == "left") return Align::Left;
        if (s && (*s == "center" || *s == "centre")) return Align::Center;
        if (s && *s == "right") return Align::Right;
        fail("align must be left, center or right");
    }

    bool flag(const json& v) const {
        if (!v.is_boolean()) fail("must be true or false");
        return v.get<bool>();
    }

    const std::string& textOf(const json& v) const {
        if (!v.is_string()) fail("must be a text");
        return v.get_ref<const std::string&>();
    }

    // A span: a frame number, [from, to] or "all". Returns {from, to}; to may be kAll.
    std::pair<int, int> span(const json& v) const {
        // The shortest form, a single number, covers one frame: 3 gives {3, 3}. In the two-number
        // form both ends are included, and equal ends are allowed. Callers recognise the open form
        // by comparing the second value with kAll.
        if (v.is_string() && v.get_ref<const std::string&>() == "all") return {1, kAll};
        if (v.is_number_integer()) {
            int f = integer(v, 1, kMaxFrames, "frames are numbered from 1");
            return {f, f};
        }
        if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer()) {
            const char* what = "span must be [from, to] with 1 <= from <= to";
            int a = integer(v[0], 1, kMaxFrames, what), b = integer(v[1], 1, kMaxFrames, what);
            if (b < a) fail(what);
            return {a, b};
        }
        fail("a span is a frame number, [from, to] or \"all\"");
    }

    const Symbol* symbolRef(const json& v, const std::string& inlineName) {
        if (v.is_string()) {
            const auto& n = v.get_ref<const std::string&>();
            // The target is built before its pointer is returned. Extending depends on that, since
            // fill() copies the base's lists and would otherwise copy unfinished ones. The lookup
            // goes to raw_ first, and then to the symbols written in place, which exist only in
            // art_.symbols.
            if (auto it = raw_.find(n); it != raw_.end()) {
                build(it->first, it->second);
                return it->second.sym;
            }
            if (const Symbol* s = art_.find(n)) return s;
            fail("unknown symbol \"" + n + "\"");
        }
        if (v.is_object()) return inlineSymbol(v, inlineName, false);
        fail("must name a symbol or define one");
    }

    Symbol* inlineSymbol(const json& def, const std::string& name, bool fromPlacement) {
        // Enters the symbol under parent/child. When that name is taken, as when a parent has the
        // same child name on separate frames, a number is added: Room/door, then Room/door#2, then
        // Room/door#3. try_emplace leaves an existing entry untouched, so the loop runs until an
        // insertion succeeds.
        auto [it, fresh] = art_.symbols.try_emplace(name);
        for (int i = 2; !fresh; ++i) std::tie(it, fresh) = art_.symbols.try_emplace(name + "#" + std::to_string(i));
        it->second = std::make_unique<Symbol>();
        // fill() may add further symbols to the map. The plain pointer stays good meanwhile
        // because the Symbol lies on the heap and is merely owned by the map.
        Symbol* p = it->second.get();
        p->name = it->first;
        p->file = *file_;
        fill(*p, def, fromPlacement);
        return p;
    }

    // Fills one named symbol on first need. A reference can lead from the middle of one file into
    // another, so the current file and path are set aside and put back afterwards. The At objects
    // of the callers cut path_ to lengths they saved and need their own path back.
    void build(const std::string& name, RawSymbol& r) {
        if (r.state == RawSymbol::Built) return;
        const std::string* file = file_;
        std::string path = std::move(path_);
        file_ = r.file;
        path_ = "/symbols/" + name;
        if (r.state == RawSymbol::Building) fail("symbol contains itself");
        r.state = RawSymbol::Building;
        fill(*r.sym, *r.def, false);
        r.state = RawSymbol::Built;
        file_ = file;
        path_ = std::move(path);
    }

    // Counts every level of symbols being read inside one another, through extends, named
    // children and symbols written in place alike, so that no chain runs the stack out.
    struct Nest {
        Loader& l;
        explicit Nest(Loader& loader) : l(loader) {
            // Counted before the comparison, so exactly kMaxNesting levels pass and the next one
            // fails.
            if (++l.nesting_ > kMaxNesting)
                l.fail("symbols nested too deep: more than " + std::to_string(kMaxNesting) +
                       " levels of extends, children and symbols written in place");
        }
        ~Nest() { --l.nesting_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
    };

    // Gathers the keys first and applies them in a fixed order, whatever the order in the JSON
    // object. The base comes first because it assigns whole lists that the symbol's own entries
    // then extend or replace. The frame count is read before the labels, which are checked against
    // it, and validate() comes last, when the spans and the count are known.
    void fill(Symbol& s, const json& d, bool fromPlacement) {
        Nest nest(*this);
        const json* k[kSymKeys] = {};
        for (const auto& [key, value] : d.get_ref<const Object&>()) {
            if (int id = symbolKey(key); id >= 0) k[id] = &value;
            else if (!fromPlacement || placementKey(key) < 0) fail("/" + key, "unknown key");
        }
        if (fromPlacement) {
            // In a placement written in place, "frames" is the child's span, not the symbol's
            // count, and "text" a text field's start text only when the placement is a field.
            k[kFrames] = nullptr;
            if (!k[kField]) k[kText] = nullptr;
        }
        // The highest frame mentioned so far; it supplies the frame count when none is written.
        // Labels on 1 and 5 with a stop on 8 make a symbol of 8 frames.
        int lastUsed = 1;
        if (k[kExtends]) {
            At at(*this, "extends");
            if (!k[kExtends]->is_string()) fail("must name a symbol");
            // Everything is copied by value, so changes below leave the base as it is. Shapes,
            // children, stops and sounds written here are appended to the inherited ones. Starting
            // lastUsed at the base's count keeps the symbol at least that long unless it states
            // its own count.
            const Symbol* base = symbolRef(*k[kExtends], "");
            s.frames = base->frames;
            s.labels = base->labels;
            s.shapes = base->shapes;
            s.children = base->children;
            s.masks = base->masks;
            s.sounds = base->sounds;
            s.stops = base->stops;
            s.autoplay = base->autoplay;
            s.field = base->field;
            s.text = base->text;
            lastUsed = base->frames;
        }
        std::optional<int> frames;
        // Both keys set the same count, and "length" is read second, so it wins if both are
        // present. A placement written in place can give its symbol's count only by "length",
        // since its "frames" is a span.
        for (int key : {kFrames, kLength}) {
            if (!k[key]) continue;
            At at(*this, key == kFrames ? "frames" : "length");
            frames = integer(*k[key], 1, kMaxFrames, "must be a whole number of frames");
        }
        if (const json* l = k[kLabels]) {
            At at(*this, "labels");
            if (!l->is_object()) fail("must be {\"label\": frame}");
            for (const auto& [label, value] : l->get_ref<const Object&>()) {
                At lk(*this, label);
                int f = integer(value, 1, kMaxFrames, "a label names a frame number");
                if (frames && f > *frames)
                    fail("frame " + std::to_string(f) + " outside frames 1.." + std::to_string(*frames));
                bool replaced = false;
                // A label the symbol already has, perhaps inherited, is moved to the new frame,
                // and a new one is appended. The scan also looks at the other labels, because one
                // frame may carry one label only: with a1 on frame 1, putting a2 on 1 fails.
                for (auto& [ln, lf] : s.labels) {
                    if (ln == label) {
                        lf = f;
                        replaced = true;
                    } else if (lf == f) {
                        fail("frame " + std::to_string(f) + " already carries label \"" + ln + "\"");
                    }
                }
                if (!replaced) s.labels.emplace_back(label, f);
                lastUsed = std::max(lastUsed, f);
            }
            std::stable_sort(s.labels.begin(), s.labels.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        }
        if (const json* st = k[kStops]) {
            At at(*this, "stops");
            if (!st->is_array()) fail("must be a list of frames");
            for (std::size_t i = 0; i < st->size(); ++i) {
                At ai(*this, i);
                s.stops.push_back(frameNumber((*st)[i]));
                lastUsed = std::max(lastUsed, s.stops.back());
            }
        }
        if (k[kAutoplay]) {
            At at(*this, "autoplay");
            s.autoplay = flag(*k[kAutoplay]);
        }
        if (const json* so = k[kSounds]) {
            At at(*this, "sounds");
            if (!so->is_object()) fail("must be {\"frame\": \"Sound\"}");
            for (const auto& [key, value] : so->get_ref<const Object&>()) {
                At sk(*this, key);
                int f = 0;
                // from_chars must succeed and also use up the whole key. "12a" stops at the a and
                // is refused, as are an empty key, "0" and a number too large for an int.
                auto r = std::from_chars(key.data(), key.data() + key.size(), f);
                if (r.ec != std::errc{} || r.ptr != key.data() + key.size() || f < 1 || f > kMaxFrames)
                    fail("the key must be a frame number, 1 to " + std::to_string(kMaxFrames));
                if (!value.is_string()) fail("must name a sound");
                s.sounds.push_back({f, value.get<std::string>()});
                lastUsed = std::max(lastUsed, f);
            }
        }
        if (const json* f = k[kField]) {
            At at(*this, "field");
            if (!f->is_object()) fail("must be an object");
            // Starts from the defaults and not from an inherited field, so a field written here
            // replaces the base's style as a whole.
            TextStyle t;
            for (const auto& [key, value] : f->get_ref<const Object&>()) {
                At fk(*this, key);
                if (std::string_view(key) == "w") t.w = number(value, 0, kMaxCoord);
                else if (std::string_view(key) == "h") t.h = number(value, 0, kMaxCoord);
                else if (std::string_view(key) == "size") t.size = number(value, 0, kMaxTextSize);
                else if (std::string_view(key) == "color") t.color = color(value);
                else if (std::string_view(key) == "bg") t.background = color(value);
                else if (std::string_view(key) == "align") t.align = align(value);
                else fail("unknown key");
            }
            s.field = t;
        }
        if (k[kText]) {
            At at(*this, "text");
            s.text = textOf(*k[kText]);
        }
        if (const json* dr = k[kDraw]) {
            At at(*this, "draw");
            if (!dr->is_array()) fail("must be a list of shapes");
            s.shapes.reserve(s.shapes.size() + dr->size());
            for (std::size_t i = 0; i < dr->size(); ++i) {
                At ai(*this, i);
                s.shapes.push_back(shape((*dr)[i], lastUsed));
            }
        }
        if (const json* ch = k[kChildren]) {
            At at(*this, "children");
            if (!ch->is_array()) fail("must be a list of placements");
            s.children.reserve(s.children.size() + ch->size());
            for (std::size_t i = 0; i < ch->size(); ++i) {
                At ai(*this, i);
                Placement p = placement((*ch)[i], s.name);
                // A child that runs to the end must not count here. Its end is still kAll and
                // would make the symbol about a billion frames long.
                if (!p.toEnd) lastUsed = std::max(lastUsed, p.to);
                s.children.push_back(std::move(p));
            }
        }
        if (const json* m = k[kMask]) {
            At at(*this, "mask");
            // Unlike shapes and children, masks written here take the place of the inherited ones.
            // An empty list therefore removes the base's masks.
            s.masks.clear();
            if (m->is_string()) {
                Mask mk;
                mk.child = m->get<std::string>();
                s.masks.push_back(mk);
            } else if (m->is_array() && m->size() == 4 && (*m)[0].is_number()) {
                // A list of four whose first entry is a number is one rectangle. Four masks
                // written as objects do not match that test and go on to the list branch.
                Mask mk;
                mk.rect = rect(*m);
                s.masks.push_back(mk);
            } else if (m->is_array()) {
                for (std::size_t i = 0; i < m->size(); ++i) {
                    At ai(*this, i);
                    s.masks.push_back(mask((*m)[i]));
                }
            } else {
                fail("a mask is [x, y, w, h], a child's name, or a list of them");
            }
        }

        // A count that was written wins, even over a longer base; otherwise the symbol is as long
        // as its last used frame. This must come before validate(), which measures labels, stops
        // and children against it.
        s.frames = frames.value_or(std::max(s.frames, lastUsed));
        validate(s);
    }

    // Reads one shape. lastUsed is passed by reference so that the end of a numbered span can
    // lengthen the symbol; an open span leaves it alone and is closed later in validate().
    Shape shape(const json& g, int& lastUsed) {
        if (!g.is_object()) fail("a shape must be an object");
        Shape sh;
        bool hasRect = false;
        for (const auto& [key, value] : g.get_ref<const Object&>()) {
            At at(*this, key);
            if (std::string_view(key) == "rect") {
                sh.rect = rect(value);
                hasRect = true;
            } else if (std::string_view(key) == "fill") {
                sh.fill = color(value);
            } else if (std::string_view(key) == "line") {
                sh.line = color(value);
            } else if (std::string_view(key) == "lw") {
                sh.lineWidth = number(value, 0, kMaxCoord);
            } else if (std::string_view(key) == "text") {
                sh.text = textOf(value);
            } else if (std::string_view(key) == "size") {
                sh.textSize = number(value, 0, kMaxTextSize);
            } else if (std::string_view(key) == "color") {
                sh.textColor = color(value);
            } else if (std::string_view(key) == "align") {
                sh.align = align(value);
            } else if (std::string_view(key) == "hit") {
                sh.hit = flag(value);
            } else if (std::string_view(key) == "frames") {
                auto [a, b] = span(value);
                sh.from = a;
                sh.to = b;
                sh.toEnd = b == kAll;
                if (b != kAll) lastUsed = std::max(lastUsed, b);
            } else {
                fail("unknown key");
            }
        }
        // A separate flag is needed because a rectangle of zeros is valid and could not be told
        // from a missing one.
        if (!hasRect) fail("a shape needs a rect");
        return sh;
    }

    Mask mask(const json& e) {
        if (!e.is_object()) fail("must be {\"rect\": [...]} or {\"child\": name}");
        Mask mk;
        const json* r = nullptr;
        const json* child = nullptr;
        const json* frames = nullptr;
        for (const auto& [key, value] : e.get_ref<const Object&>()) {
            if (std::string_view(key) == "rect") r = &value;
            else if (std::string_view(key) == "child") child = &value;
            else if (std::string_view(key) == "frames") frames = &value;
        }
        // The rectangle is preferred when both forms are given. A child's name is not looked up
        // here, as validate() does that against the finished list of children.
        if (r) {
            At at(*this, "rect");
            mk.rect = rect(*r);
        } else if (child && child->is_string()) {
            mk.child = child->get<std::string>();
        } else {
            fail("needs a rect or a child");
        }
        if (frames) {
            At at(*this, "frames");
            auto [a, b] = span(*frames);
            mk.from = a;
            mk.to = b;
            mk.toEnd = b == kAll;
        }
        return mk;
    }

    Placement placement(const json& p, const std::string& parent) {
        if (!p.is_object()) fail("a placement must be an object");
        // Keys that are not a placement's are passed over at this point. They are judged below:
        // with "symbol" present they are refused, and without it fill() takes them as keys of the
        // symbol written in place.
        const json* k[kPlaceKeys] = {};
        for (const auto& [key, value] : p.get_ref<const Object&>())
            if (int id = placementKey(key); id >= 0) k[id] = &value;
        Placement out;
        // Kept with the placement because validate() runs after the path has moved on, and its
        // messages still have to point at this child.
        out.where = *file_ + ": " + path_;
        if (!k[kName] || !k[kName]->is_string() || k[kName]->get_ref<const std::string&>().empty())
            fail("/name", "a child needs a name");
        out.name = k[kName]->get<std::string>();
        // The slash separates the steps of the paths that checkArtNeeds() follows and the parts of
        // the names made for symbols written in place. A child named with one could not be reached
        // by such a path.
        if (out.name.find('/') != std::string::npos) fail("/name", "a name must not hold '/'");
        if (k[kSymbol]) {
            for (const auto& [key, value] : p.get_ref<const Object&>())
                if (placementKey(key) < 0) fail("/" + key, "unknown key");
            At at(*this, "symbol");
            out.symbol = symbolRef(*k[kSymbol], parent + "/" + out.name);
        } else {
            // The placement's own symbol keys define the child's symbol in place.
            out.symbol = inlineSymbol(p, parent + "/" + out.name, true);
        }
        if (k[kAt]) {
            At at(*this, "at");
            std::tie(out.x, out.y) = pair(*k[kAt], "[x, y]");
        }
        if (k[kScale]) {
            At at(*this, "scale");
            // Negative factors are within the range, so a child can be mirrored: [-1, 1] flips it
            // left to right.
            std::tie(out.scaleX, out.scaleY) = pair(*k[kScale], "[sx, sy]", -kMaxScale, kMaxScale);
        }
        if (k[kHidden]) {
            At at(*this, "hidden");
            out.visible = !flag(*k[kHidden]);
        }
        if (k[kPlaceText]) {
            At at(*this, "text");
            out.text = textOf(*k[kPlaceText]);
        }
        if (k[kPlaceFrames]) {
            At at(*this, "frames");
            auto [a, b] = span(*k[kPlaceFrames]);
            out.from = a;
            out.to = b;
            out.toEnd = b == kAll;
        } else {
            // Without "frames" the child is present on the whole timeline. toEnd is what makes it
            // follow the final frame count.
            out.from = 1;
            out.to = kAll;
            out.toEnd = true;
        }
        return out;
    }

    // Closes the open spans and checks the finished symbol. It runs once per fill(), for symbols
    // written in place too, and expects s.frames to be final.
    void validate(Symbol& s) const {
        for (auto& [l, f] : s.labels)
            if (f > s.frames)
                fail("/labels/" + l, "frame " + std::to_string(f) + " outside frames 1.." + std::to_string(s.frames));
        for (int f : s.stops)
            if (f > s.frames) fail("/stops", "frame " + std::to_string(f) + " outside the frames");
        for (auto& p : s.children) {
            // This covers inherited children as well: one that runs to the end of a 5-frame base
            // reaches frame 9 in a 9-frame symbol that extends it. A child with a numbered end is
            // not stretched.
            if (p.toEnd) p.to = s.frames;
            if (p.from > s.frames || p.to > s.frames)
                fail("child \"" + p.name + "\" (" + p.where + "): span " + std::to_string(p.from) + ".." +
                     std::to_string(p.to) + " outside frames 1.." + std::to_string(s.frames));
        }
        for (auto& sh : s.shapes)
            if (sh.toEnd) sh.to = s.frames;
        for (auto& m : s.masks)
            if (m.toEnd) m.to = s.frames;
        // One name once per frame.
        for (std::size_t i = 0; i < s.children.size(); ++i)
            for (std::size_t j = i + 1; j < s.children.size(); ++j) {
                // A name may come back as long as the spans do not meet: 1..4 and 5..8 pass, since
                // 5 <= 4 is false. With 1..4 and 3..8 both comparisons hold, and the larger start,
                // 3, is reported as the first shared frame. The open ends must be closed before
                // this.
                const auto& a = s.children[i];
                const auto& b = s.children[j];
                if (a.name == b.name && a.from <= b.to && b.from <= a.to)
                    fail("duplicate child name \"" + a.name + "\" on frame " + std::to_string(std::max(a.from, b.from)) +
                         " (" + b.where + ")");
            }
        for (auto& m : s.masks)
            if (!m.child.empty() && std::none_of(s.children.begin(), s.children.end(),
                                                 [&](const Placement& p) { return p.name == m.child; }))
                fail("/mask", "no child \"" + m.child + "\" to mask with");
    }

    Art& art_;
    // Definitions by name, with later layers already put in place of earlier ones. Being an
    // ordered map, it also fixes the order in which linkAll() works.
    std::map<std::string, RawSymbol> raw_;
    std::vector<std::unique_ptr<std::string>> files_;
    std::vector<std::unique_ptr<json>> docs_;
    const std::string* file_ = nullptr;  // the file being read
    std::string path_;                   // the JSON path being read in it
    int nesting_ = 0;
    int stageLayer_ = -1;
    std::string stageFile_;
};

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, so the size measured below fits what is
    // read and the byte position in a JSON error fits the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path + ": cannot be read");
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string text;
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        // Cuts the text to what was really read, so no zero bytes trail behind if the file gave
        // less than its measured size.
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw ArtError(path + ": cannot be read");
    return text;
}

// Adds a file, or the .json files directly inside a folder; subfolders are not entered. Whatever
// one path brings in shares its layer, so files of one folder may not define the same symbol
// twice. dir keeps the place of the first path that supplies one.
void addPath(Loader& loader, const std::string& path, int layer, std::string& dir) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(path, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        if (ec) throw ArtError(path + ": cannot be listed: " + ec.message());
        // Directory order is up to the file system. Sorting by path makes the order of sounds, and
        // the error met first, the same on each run.
        std::sort(files.begin(), files.end());
        if (files.empty()) throw ArtError(path + ": holds no .json art file");
        for (const auto& f : files) loader.addFile(f.string(), readFile(f.string()), layer);
        if (dir.empty()) dir = path;
    } else if (fs::exists(path, ec)) {
        loader.addFile(path, readFile(path), layer);
        if (dir.empty()) dir = fs::path(path).parent_path().string();
    } else {
        throw ArtError(path + ": no such art file or folder");
    }
}

}  // namespace

// The position in the list becomes the layer, so later paths override earlier ones. The Loader,
// with its parsed documents, is gone on return; the Art can stand alone because its symbols hold
// copies of names and texts and point just to one another.
std::shared_ptr<const Art> loadArtPaths(const std::vector<std::string>& paths) {
    auto art = std::make_shared<Art>();
    Loader loader(*art);
    for (std::size_t i = 0; i < paths.size(); ++i) addPath(loader, paths[i], static_cast<int>(i), art->dir);
    loader.link();
    return art;
}

std::shared_ptr<const Art> loadArt(const std::string& path) { return loadArtPaths({path}); }

namespace {

// Frames count from 1 and both ends are included.
bool placedOn(const Placement& p, int frame) { return p.from <= frame && (p.toEnd || p.to >= frame); }

std::string describe(const Symbol& s, const std::string& trail) {
    return s.file + ": " + s.name + (trail.empty() ? "" : " (" + trail + ")");
}

// Follows steps[i..] from `s` (reached by `trail`): "" when the need is met, else what breaks,
// and in `depth` how many steps held before it. Of several placements of a name, the one that
// leads furthest tells what breaks.
std::string follow(const Symbol& s, const std::vector<std::string>& steps, std::size_t i, const ArtNeed& need,
                   const std::string& trail, std::size_t& depth) {
    // depth starts as the number of steps already taken and is raised when a deeper attempt fails.
    depth = i;
    if (i == steps.size()) {
        if (need.label.empty() || s.frameOfLabel(need.label)) return "";
        return describe(s, trail) + " has no label \"" + need.label + "\"";
    }
    const std::string& name = steps[i];
    const bool last = i + 1 == steps.size();
    int frame = 0;
    // The label belongs to the symbol that holds the last step, so it is looked up only there. For
    // Clip4/m20/m20_1/c1 on a2, the steps down to m20_1 may lie on whatever frame they like, but
    // c1 must be placed on the frame of a2. A frame of 0 means no such demand.
    if (last && !need.onLabel.empty()) {
        auto f = s.frameOfLabel(need.onLabel);
        if (!f) return describe(s, trail) + " has no label \"" + need.onLabel + "\"";
        frame = *f;
    }
    std::string deepest;
    for (const Placement& p : s.children) {
        // The same name can have several placements on different frames, leading to different
        // symbols. One that satisfies the rest of the path is enough, so a failure is just
        // remembered while the others are tried.
        if (p.name != name || !p.symbol || (frame && !placedOn(p, frame))) continue;
        std::size_t reached = 0;
        std::string why = follow(*p.symbol, steps, i + 1, need, trail.empty() ? name : trail + "/" + name, reached);
        if (why.empty()) return "";
        if (deepest.empty() || reached > depth) {
            deepest = std::move(why);
            depth = reached;
        }
    }
    if (!deepest.empty()) return deepest;
    return describe(s, trail) + " has no child \"" + name + "\"" +
           (frame ? " on its label \"" + need.onLabel + "\"" : "");
}

}  // namespace

// Follows each need from the root and gathers the failures, so one run reports many gaps and not
// just the first. Nothing is returned: a normal return means that the needs are met.
void checkArtNeeds(const Art& art, const std::vector<ArtNeed>& needs) {
    const Symbol* root = art.find(art.root);
    if (!root) throw ArtError("the art has no root symbol \"" + art.root + "\"");
    std::vector<std::string> missing;
    std::vector<std::string> steps;
    for (const ArtNeed& need : needs) {
        steps.clear();
        // Cuts the path at its slashes: "Clip4/m20" gives Clip4, then m20. An empty path gives no
        // steps, and the need then concerns the root itself.
        for (std::size_t start = 0; !need.path.empty();) {
            const std::size_t slash = need.path.find('/', start);
            steps.push_back(need.path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        std::size_t depth = 0;
        std::string why = follow(*root, steps, 0, need, "", depth);
        // Several needs often break at the same spot. If Clip4 were missing, the needs below it
        // would yield the same text, which is listed once.
        if (!why.empty() && std::find(missing.begin(), missing.end(), why) == missing.end())
            missing.push_back(std::move(why));
    }
    if (missing.empty()) return;
    constexpr std::size_t kListed = 40;
    std::string text = "the art lacks " + std::to_string(missing.size()) +
                       (missing.size() == 1 ? " name" : " names") + " that the game looks up:";
    // With 43 gaps the first 40 are written out and the last line says "... and 3 more"; the count
    // in the heading is still 43.
    for (std::size_t i = 0; i < missing.size() && i < kListed; ++i) text += "\n  " + missing[i];
    if (missing.size() > kListed) text += "\n  ... and " + std::to_string(missing.size() - kListed) + " more";
    throw ArtError(text);
}

// Art from memory, each pair being a name for messages and the JSON text. The texts share layer 0,
// so a symbol given by two of them is refused and not overridden.
std::shared_ptr<const Art> loadArtFromStrings(const std::vector<std::pair<std::string, std::string>>& files) {
    auto art = std::make_shared<Art>();
    Loader loader(*art);
    for (const auto& [name, text] : files) loader.addFile(name, text, 0);
    loader.link();
    return art;
}

}  // namespace pf
