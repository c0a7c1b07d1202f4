#include "Art.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace pf {

using nlohmann::json;
namespace fs = std::filesystem;

Rect Rect::united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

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

const Symbol* Art::find(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : it->second.get();
}

const Symbol& Art::get(const std::string& name) const {
    if (const Symbol* s = find(name)) return *s;
    throw ArtError("art: no symbol \"" + name + "\"");
}

namespace {

constexpr int kAll = 1 << 30;

// Everything read from one source before symbols are linked together.
struct RawSymbol {
    std::string file;
    std::string where;  // JSON path of the definition
    const json* def;
    int layer;  // which path of loadArtPaths it came from
};

class Loader {
public:
    explicit Loader(Art& art) : art_(art) {}

    void addFile(const std::string& file, const std::string& text, int layer) {
        auto doc = std::make_unique<json>();
        try {
            *doc = json::parse(text);
        } catch (const json::parse_error& e) {
            throw ArtError(file + ": not valid JSON at byte " + std::to_string(e.byte) + ": " +
                           std::string(e.what()));
        }
        const json& d = *doc;
        if (!d.is_object()) fail(file, "", "the file must hold an object");
        for (auto it = d.begin(); it != d.end(); ++it)
            if (it.key() != "stage" && it.key() != "symbols" && it.key() != "sounds")
                fail(file, "/" + it.key(), "unknown key (expected stage, symbols, sounds)");
        if (d.contains("stage")) {
            const json& s = d["stage"];
            if (!s.is_object()) fail(file, "/stage", "must be an object");
            if (stageLayer_ == layer && stageFile_ != file)
                fail(file, "/stage", "the stage is given already by " + stageFile_);
            stageLayer_ = layer;
            stageFile_ = file;
            art_.width = num(s, "width", 800, file, "/stage");
            art_.height = num(s, "height", 600, file, "/stage");
            art_.fps = num(s, "fps", 24, file, "/stage");
            if (art_.width <= 0 || art_.height <= 0) fail(file, "/stage", "width and height must be positive");
            if (art_.fps <= 0 || art_.fps > 240) fail(file, "/stage/fps", "must be between 1 and 240");
            if (!s.contains("root") || !s["root"].is_string()) fail(file, "/stage/root", "must name the root symbol");
            art_.root = s["root"].get<std::string>();
        }
        if (d.contains("sounds")) {
            const json& s = d["sounds"];
            if (!s.is_array()) fail(file, "/sounds", "must be a list of names");
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (!s[i].is_string()) fail(file, "/sounds/" + std::to_string(i), "must be a name");
                std::string n = s[i].get<std::string>();
                if (std::find(art_.sounds.begin(), art_.sounds.end(), n) == art_.sounds.end())
                    art_.sounds.push_back(n);
            }
        }
        if (d.contains("symbols")) {
            const json& syms = d["symbols"];
            if (!syms.is_object()) fail(file, "/symbols", "must be an object of symbols");
            for (auto it = syms.begin(); it != syms.end(); ++it) {
                std::string where = "/symbols/" + it.key();
                if (!it.value().is_object()) fail(file, where, "a symbol must be an object");
                auto found = raw_.find(it.key());
                if (found != raw_.end() && found->second.layer == layer)
                    fail(file, where, "symbol defined twice (also in " + found->second.file + ")");
                raw_[it.key()] = RawSymbol{file, where, &it.value(), layer};
            }
        }
        docs_.push_back(std::move(doc));
    }

    void link() {
        if (art_.root.empty()) throw ArtError("art: no file gives the stage (\"stage\": {..., \"root\": ...})");
        // Create every named symbol first so that references resolve in any order.
        for (auto& [name, raw] : raw_) {
            auto sym = std::make_unique<Symbol>();
            sym->name = name;
            sym->file = raw.file;
            art_.symbols[name] = std::move(sym);
        }
        for (auto& [name, raw] : raw_) build(name);
        if (!art_.find(art_.root)) throw ArtError(stageFile_ + ": /stage/root: no symbol \"" + art_.root + "\"");
    }

private:
    [[noreturn]] static void fail(const std::string& file, const std::string& where, const std::string& what) {
        throw ArtError(file + ": " + (where.empty() ? "/" : where) + ": " + what);
    }

    static double num(const json& o, const char* key, double def, const std::string& file, const std::string& where) {
        if (!o.contains(key)) return def;
        if (!o[key].is_number()) fail(file, where + "/" + key, "must be a number");
        return o[key].get<double>();
    }

    static Color color(const json& v, const std::string& file, const std::string& where) {
        if (!v.is_string()) fail(file, where, "a colour must be \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
        std::string s = v.get<std::string>();
        auto hex = [&](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            fail(file, where, "bad colour \"" + s + "\"");
        };
        if (s.empty() || s[0] != '#') fail(file, where, "bad colour \"" + s + "\"");
        Color c;
        if (s.size() == 4) {
            c.r = static_cast<std::uint8_t>(hex(s[1]) * 17);
            c.g = static_cast<std::uint8_t>(hex(s[2]) * 17);
            c.b = static_cast<std::uint8_t>(hex(s[3]) * 17);
        } else if (s.size() == 7 || s.size() == 9) {
            c.r = static_cast<std::uint8_t>(hex(s[1]) * 16 + hex(s[2]));
            c.g = static_cast<std::uint8_t>(hex(s[3]) * 16 + hex(s[4]));
            c.b = static_cast<std::uint8_t>(hex(s[5]) * 16 + hex(s[6]));
            if (s.size() == 9) c.a = static_cast<std::uint8_t>(hex(s[7]) * 16 + hex(s[8]));
        } else {
            fail(file, where, "bad colour \"" + s + "\"");
        }
        return c;
    }

    static Rect rect(const json& v, const std::string& file, const std::string& where) {
        if (!v.is_array() || v.size() != 4) fail(file, where, "a rectangle must be [x, y, w, h]");
        for (std::size_t i = 0; i < 4; ++i)
            if (!v[i].is_number()) fail(file, where + "/" + std::to_string(i), "must be a number");
        Rect r{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
        if (r.w < 0 || r.h < 0) fail(file, where, "width and height must not be negative");
        return r;
    }

    static Align align(const json& v, const std::string& file, const std::string& where) {
        std::string s = v.is_string() ? v.get<std::string>() : "";
        if (s == "left") return Align::Left;
        if (s == "center" || s == "centre") return Align::Center;
        if (s == "right") return Align::Right;
        fail(file, where, "align must be left, center or right");
    }

    // A span: a frame number, [from, to] or "all". Returns {from, to}; to may be kAll.
    static std::pair<int, int> span(const json& v, const std::string& file, const std::string& where) {
        if (v.is_string() && v.get<std::string>() == "all") return {1, kAll};
        if (v.is_number_integer()) {
            int f = v.get<int>();
            if (f < 1) fail(file, where, "frames are numbered from 1");
            return {f, f};
        }
        if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer()) {
            int a = v[0].get<int>(), b = v[1].get<int>();
            if (a < 1 || b < a) fail(file, where, "span must be [from, to] with 1 <= from <= to");
            return {a, b};
        }
        fail(file, where, "a span is a frame number, [from, to] or \"all\"");
    }

    static bool isSymbolKey(const std::string& k) {
        static const std::set<std::string> keys{"frames", "labels", "stops", "autoplay", "draw", "children",
                                                "mask", "sounds", "field", "text", "extends", "length"};
        return keys.count(k) != 0;
    }

    const Symbol* symbolRef(const json& v, const std::string& inlineName, const std::string& file,
                            const std::string& where, int depth) {
        if (v.is_string()) {
            const std::string n = v.get<std::string>();
            if (!art_.find(n)) fail(file, where, "unknown symbol \"" + n + "\"");
            if (raw_.count(n)) build(n);
            return art_.find(n);
        }
        if (v.is_object()) return inlineSymbol(v, inlineName, file, where, depth);
        fail(file, where, "must name a symbol or define one");
    }

    const Symbol* inlineSymbol(const json& def, const std::string& name, const std::string& file,
                               const std::string& where, int depth) {
        std::string unique = name;
        for (int i = 2; art_.symbols.count(unique); ++i) unique = name + "#" + std::to_string(i);
        auto sym = std::make_unique<Symbol>();
        sym->name = unique;
        sym->file = file;
        Symbol* p = sym.get();
        art_.symbols[unique] = std::move(sym);
        fill(*p, def, file, where, depth + 1, false);
        return p;
    }

    void build(const std::string& name) {
        if (done_.count(name)) return;
        if (busy_.count(name)) {
            const RawSymbol& r = raw_.at(name);
            fail(r.file, r.where, "symbol contains itself");
        }
        busy_.insert(name);
        const RawSymbol& r = raw_.at(name);
        fill(*art_.symbols.at(name), *r.def, r.file, r.where, 0, false);
        busy_.erase(name);
        done_.insert(name);
    }

    void fill(Symbol& s, const json& d, const std::string& file, const std::string& where, int depth,
              bool fromPlacement) {
        if (depth > 64) fail(file, where, "symbols nested too deep");
        static const std::set<std::string> placementKeys{"name", "symbol", "at", "scale", "hidden"};
        for (auto it = d.begin(); it != d.end(); ++it) {
            if (isSymbolKey(it.key())) continue;
            if (fromPlacement && (placementKeys.count(it.key()) || it.key() == "frames")) continue;
            fail(file, where + "/" + it.key(), "unknown key");
        }
        int lastUsed = 1;
        if (d.contains("extends")) {
            const std::string w = where + "/extends";
            if (!d["extends"].is_string()) fail(file, w, "must name a symbol");
            const Symbol* base = symbolRef(d["extends"], "", file, w, depth);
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
        // In a placement written in place, "frames" is the child's span, not the symbol's count.
        std::optional<int> frames;
        for (const char* key : {"frames", "length"}) {
            if (fromPlacement && std::string(key) == "frames") continue;
            if (!d.contains(key)) continue;
            if (!d[key].is_number_integer() || d[key].get<int>() < 1)
                fail(file, where + "/" + key, "must be a whole number of frames, at least 1");
            frames = d[key].get<int>();
        }
        if (d.contains("labels")) {
            const json& l = d["labels"];
            if (!l.is_object()) fail(file, where + "/labels", "must be {\"label\": frame}");
            for (auto it = l.begin(); it != l.end(); ++it) {
                const std::string w = where + "/labels/" + it.key();
                if (!it.value().is_number_integer() || it.value().get<int>() < 1)
                    fail(file, w, "a label names a frame number from 1");
                int f = it.value().get<int>();
                if (frames && f > *frames)
                    fail(file, w, "frame " + std::to_string(f) + " outside frames 1.." + std::to_string(*frames));
                for (auto& [ln, lf] : s.labels)
                    if (lf == f && ln != it.key())
                        fail(file, w, "frame " + std::to_string(f) + " already carries label \"" + ln + "\"");
                std::erase_if(s.labels, [&](const auto& e) { return e.first == it.key(); });
                s.labels.emplace_back(it.key(), f);
                lastUsed = std::max(lastUsed, f);
            }
            std::sort(s.labels.begin(), s.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
        }
        if (d.contains("stops")) {
            const json& st = d["stops"];
            if (!st.is_array()) fail(file, where + "/stops", "must be a list of frames");
            for (std::size_t i = 0; i < st.size(); ++i) {
                if (!st[i].is_number_integer() || st[i].get<int>() < 1)
                    fail(file, where + "/stops/" + std::to_string(i), "must be a frame number");
                s.stops.push_back(st[i].get<int>());
                lastUsed = std::max(lastUsed, st[i].get<int>());
            }
        }
        if (d.contains("autoplay")) {
            if (!d["autoplay"].is_boolean()) fail(file, where + "/autoplay", "must be true or false");
            s.autoplay = d["autoplay"].get<bool>();
        }
        if (d.contains("sounds")) {
            const json& so = d["sounds"];
            if (!so.is_object()) fail(file, where + "/sounds", "must be {\"frame\": \"Sound\"}");
            for (auto it = so.begin(); it != so.end(); ++it) {
                const std::string w = where + "/sounds/" + it.key();
                int f = 0;
                try {
                    std::size_t used = 0;
                    f = std::stoi(it.key(), &used);
                    if (used != it.key().size()) f = 0;
                } catch (...) {
                    f = 0;
                }
                if (f < 1) fail(file, w, "the key must be a frame number");
                if (!it.value().is_string()) fail(file, w, "must name a sound");
                s.sounds.push_back({f, it.value().get<std::string>()});
                lastUsed = std::max(lastUsed, f);
            }
        }
        if (d.contains("field")) {
            const json& f = d["field"];
            const std::string w = where + "/field";
            if (!f.is_object()) fail(file, w, "must be an object");
            TextStyle t;
            t.w = num(f, "w", t.w, file, w);
            t.h = num(f, "h", t.h, file, w);
            t.size = num(f, "size", t.size, file, w);
            if (f.contains("color")) t.color = color(f["color"], file, w + "/color");
            if (f.contains("bg")) t.background = color(f["bg"], file, w + "/bg");
            if (f.contains("align")) t.align = align(f["align"], file, w + "/align");
            for (auto it = f.begin(); it != f.end(); ++it) {
                static const std::set<std::string> k{"w", "h", "size", "color", "bg", "align"};
                if (!k.count(it.key())) fail(file, w + "/" + it.key(), "unknown key");
            }
            s.field = t;
        }
        if (d.contains("text")) {
            if (!d["text"].is_string()) fail(file, where + "/text", "must be a text");
            s.text = d["text"].get<std::string>();
        }
        if (d.contains("draw")) {
            const json& dr = d["draw"];
            if (!dr.is_array()) fail(file, where + "/draw", "must be a list of shapes");
            for (std::size_t i = 0; i < dr.size(); ++i) {
                const std::string w = where + "/draw/" + std::to_string(i);
                const json& g = dr[i];
                if (!g.is_object()) fail(file, w, "a shape must be an object");
                Shape sh;
                if (!g.contains("rect")) fail(file, w, "a shape needs a rect");
                for (auto it = g.begin(); it != g.end(); ++it) {
                    static const std::set<std::string> k{"rect", "fill", "line", "lw", "text", "size",
                                                         "color", "align", "frames", "hit"};
                    if (!k.count(it.key())) fail(file, w + "/" + it.key(), "unknown key");
                }
                sh.rect = rect(g["rect"], file, w + "/rect");
                if (g.contains("fill")) sh.fill = color(g["fill"], file, w + "/fill");
                if (g.contains("line")) sh.line = color(g["line"], file, w + "/line");
                sh.lineWidth = num(g, "lw", sh.lineWidth, file, w);
                if (g.contains("text")) {
                    if (!g["text"].is_string()) fail(file, w + "/text", "must be a text");
                    sh.text = g["text"].get<std::string>();
                }
                sh.textSize = num(g, "size", sh.textSize, file, w);
                if (g.contains("color")) sh.textColor = color(g["color"], file, w + "/color");
                if (g.contains("align")) sh.align = align(g["align"], file, w + "/align");
                if (g.contains("hit")) {
                    if (!g["hit"].is_boolean()) fail(file, w + "/hit", "must be true or false");
                    sh.hit = g["hit"].get<bool>();
                }
                if (g.contains("frames")) {
                    auto [a, b] = span(g["frames"], file, w + "/frames");
                    sh.from = a;
                    sh.to = b;
                    sh.toEnd = b == kAll;
                    if (b != kAll) lastUsed = std::max(lastUsed, b);
                }
                s.shapes.push_back(std::move(sh));
            }
        }
        if (d.contains("children")) {
            const json& ch = d["children"];
            if (!ch.is_array()) fail(file, where + "/children", "must be a list of placements");
            for (std::size_t i = 0; i < ch.size(); ++i) {
                const std::string w = where + "/children/" + std::to_string(i);
                Placement p = placement(ch[i], s.name, file, w, depth);
                if (!p.toEnd) lastUsed = std::max(lastUsed, p.to);
                s.children.push_back(std::move(p));
            }
        }
        if (d.contains("mask")) {
            const json& m = d["mask"];
            const std::string w = where + "/mask";
            s.masks.clear();
            if (m.is_string()) {
                Mask mk;
                mk.child = m.get<std::string>();
                s.masks.push_back(mk);
            } else if (m.is_array() && m.size() == 4 && m[0].is_number()) {
                Mask mk;
                mk.rect = rect(m, file, w);
                s.masks.push_back(mk);
            } else if (m.is_array()) {
                for (std::size_t i = 0; i < m.size(); ++i) {
                    const std::string wi = w + "/" + std::to_string(i);
                    const json& e = m[i];
                    if (!e.is_object()) fail(file, wi, "must be {\"rect\": [...]} or {\"child\": name}");
                    Mask mk;
                    if (e.contains("rect")) mk.rect = rect(e["rect"], file, wi + "/rect");
                    else if (e.contains("child") && e["child"].is_string()) mk.child = e["child"].get<std::string>();
                    else fail(file, wi, "needs a rect or a child");
                    if (e.contains("frames")) {
                        auto [a, b] = span(e["frames"], file, wi + "/frames");
                        mk.from = a;
                        mk.to = b;
                        mk.toEnd = b == kAll;
                    }
                    s.masks.push_back(mk);
                }
            } else {
                fail(file, w, "a mask is [x, y, w, h], a child's name, or a list of them");
            }
        }

        s.frames = frames.value_or(std::max(s.frames, lastUsed));
        validate(s, file, where);
    }

    Placement placement(const json& p, const std::string& parent, const std::string& file, const std::string& where,
                        int depth) {
        if (!p.is_object()) fail(file, where, "a placement must be an object");
        Placement out;
        out.where = file + ": " + where;
        if (!p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty())
            fail(file, where + "/name", "a child needs a name");
        out.name = p["name"].get<std::string>();
        if (out.name.find('/') != std::string::npos) fail(file, where + "/name", "a name must not hold '/'");
        if (p.contains("symbol")) {
            for (auto it = p.begin(); it != p.end(); ++it) {
                static const std::set<std::string> k{"name", "symbol", "at", "frames", "scale", "hidden", "text"};
                if (!k.count(it.key())) fail(file, where + "/" + it.key(), "unknown key");
            }
            out.symbol = symbolRef(p["symbol"], parent + "/" + out.name, file, where + "/symbol", depth);
        } else {
            // The placement's own symbol keys define the child's symbol in place.
            json def = json::object();
            for (auto it = p.begin(); it != p.end(); ++it) {
                if (isSymbolKey(it.key()) && it.key() != "frames") def[it.key()] = it.value();
            }
            if (def.contains("text") && !p.contains("field")) def.erase("text");  // start text of nothing
            inlineDefs_.push_back(std::make_unique<json>(std::move(def)));
            out.symbol = inlineSymbol(*inlineDefs_.back(), parent + "/" + out.name, file, where, depth);
        }
        if (p.contains("at")) {
            const json& a = p["at"];
            if (!a.is_array() || a.size() != 2 || !a[0].is_number() || !a[1].is_number())
                fail(file, where + "/at", "must be [x, y]");
            out.x = a[0].get<double>();
            out.y = a[1].get<double>();
        }
        if (p.contains("scale")) {
            const json& a = p["scale"];
            if (!a.is_array() || a.size() != 2 || !a[0].is_number() || !a[1].is_number())
                fail(file, where + "/scale", "must be [sx, sy]");
            out.scaleX = a[0].get<double>();
            out.scaleY = a[1].get<double>();
        }
        if (p.contains("hidden")) {
            if (!p["hidden"].is_boolean()) fail(file, where + "/hidden", "must be true or false");
            out.visible = !p["hidden"].get<bool>();
        }
        if (p.contains("text")) {
            if (!p["text"].is_string()) fail(file, where + "/text", "must be a text");
            out.text = p["text"].get<std::string>();
        }
        if (p.contains("frames")) {
            auto [a, b] = span(p["frames"], file, where + "/frames");
            out.from = a;
            out.to = b;
            out.toEnd = b == kAll;
        } else {
            out.from = 1;
            out.to = kAll;
            out.toEnd = true;
        }
        return out;
    }

    static void validate(Symbol& s, const std::string& file, const std::string& where) {
        for (auto& [l, f] : s.labels)
            if (f > s.frames)
                fail(file, where + "/labels/" + l,
                     "frame " + std::to_string(f) + " outside frames 1.." + std::to_string(s.frames));
        for (int f : s.stops)
            if (f > s.frames) fail(file, where + "/stops", "frame " + std::to_string(f) + " outside the frames");
        for (auto& p : s.children) {
            if (p.toEnd) p.to = s.frames;
            if (p.from > s.frames || p.to > s.frames)
                fail(file, where, "child \"" + p.name + "\" (" + p.where + "): span " + std::to_string(p.from) +
                                      ".." + std::to_string(p.to) + " outside frames 1.." + std::to_string(s.frames));
        }
        for (auto& sh : s.shapes)
            if (sh.toEnd) sh.to = s.frames;
        for (auto& m : s.masks)
            if (m.toEnd) m.to = s.frames;
        // One name once per frame.
        for (std::size_t i = 0; i < s.children.size(); ++i)
            for (std::size_t j = i + 1; j < s.children.size(); ++j) {
                const auto& a = s.children[i];
                const auto& b = s.children[j];
                if (a.name == b.name && a.from <= b.to && b.from <= a.to)
                    fail(file, where, "duplicate child name \"" + a.name + "\" on frame " +
                                          std::to_string(std::max(a.from, b.from)) + " (" + b.where + ")");
            }
        for (auto& m : s.masks)
            if (!m.child.empty() && std::none_of(s.children.begin(), s.children.end(),
                                                 [&](const Placement& p) { return p.name == m.child; }))
                fail(file, where + "/mask", "no child \"" + m.child + "\" to mask with");
    }

    Art& art_;
    std::map<std::string, RawSymbol> raw_;
    std::set<std::string> done_, busy_;
    std::vector<std::unique_ptr<json>> docs_;
    std::vector<std::unique_ptr<json>> inlineDefs_;
    int stageLayer_ = -1;
    std::string stageFile_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void addPath(Loader& loader, const std::string& path, int layer, std::string& dir) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(path, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        if (ec) throw ArtError(path + ": cannot be listed: " + ec.message());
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

std::shared_ptr<const Art> loadArtPaths(const std::vector<std::string>& paths) {
    auto art = std::make_shared<Art>();
    Loader loader(*art);
    for (std::size_t i = 0; i < paths.size(); ++i) addPath(loader, paths[i], static_cast<int>(i), art->dir);
    loader.link();
    return art;
}

std::shared_ptr<const Art> loadArt(const std::string& path) { return loadArtPaths({path}); }

std::shared_ptr<const Art> loadArtFromStrings(const std::vector<std::pair<std::string, std::string>>& files) {
    auto art = std::make_shared<Art>();
    Loader loader(*art);
    for (const auto& [name, text] : files) loader.addFile(name, text, 0);
    loader.link();
    return art;
}

}  // namespace pf
