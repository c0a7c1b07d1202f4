#include "ArtCheck.h"

#include <fnmatch.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "Cover.h"

namespace artcheck {

using pf::Clip;
using pf::ClipPtr;
using pf::Color;
using pf::Point;
using pf::Rect;

// ------------------------------------------------------------------ measuring

Measurer::Measurer() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_) renderer_ = new pf::Renderer(sdl_);
}

Measurer::~Measurer() {
    delete renderer_;
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

// ------------------------------------------------------------------ small helpers

namespace {

Rect cut(const Rect& a, const Rect& b) {
    double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

bool inside(const Rect& inner, const Rect& outer, double slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

bool within(const Clip* c, const Clip* ancestor) {
    for (; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

std::string num(double v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}

std::string hex(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// "root/.../m5 [L1_m5 frame 2 "a2"]"
std::string named(const Clip* c) {
    if (!c) return "nothing";
    std::string label = c->currentFrameLabel();
    return c->path() + " [" + c->symbol().name + " frame " + std::to_string(c->currentFrame()) +
           (label.empty() ? "" : " \"" + label + "\"") + "]";
}

double channel(std::uint8_t v) {
    double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

Color over(Color top, Color under) {
    const double a = top.a / 255.0;
    auto mix = [a](std::uint8_t t, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround(t * a + u * (1 - a)));
    };
    return Color{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

// What the window draws, in its order (see Renderer.h): a clip's shapes of its frame, then its
// field, then its children cut by its mask.
struct Paint {
    enum Kind { Fill, Text } kind = Fill;
    const Clip* owner = nullptr;
    Rect rect;     // Fill: the area filled (cut); Text: where the text is drawn (uncut)
    Rect box;      // Text: the box it is laid out in
    Rect visible;  // what the masks, the stage and a field's box leave of the drawing
    Color color;
    std::string text;
    bool field = false;
};

struct Xform {
    double ox = 0, oy = 0, sx = 1, sy = 1;
    Rect map(const Rect& r) const {
        double x0 = ox + r.x * sx, x1 = ox + (r.x + r.w) * sx, y0 = oy + r.y * sy, y1 = oy + (r.y + r.h) * sy;
        return Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
};

constexpr double kGutter = 2;  // a text field's inner margin (as the window draws it)

class Painter {
public:
    Painter(Measurer& m, const pf::Stage& stage) : measure_(m), stageRect_{0, 0, stage.width(), stage.height()} {}
    std::vector<Paint> paints;
    // The range of paints of each clip's subtree, [first, end).
    std::map<const Clip*, std::pair<std::size_t, std::size_t>> range;

    void walk(const Clip& c, const Xform& p, const Rect& clipRect) {
        if (!c.visible) return;
        const std::size_t first = paints.size();
        const Xform t{p.ox + c.x * p.sx, p.oy + c.y * p.sy, p.sx * c.scaleX, p.sy * c.scaleY};
        const int frame = c.currentFrame();
        for (const auto& s : c.symbol().shapes) {
            if (frame < s.from || frame > s.to) continue;
            if (s.fill && s.fill->a > 0) addFill(c, t.map(s.rect), *s.fill, clipRect);
            if (!s.text.empty()) addText(c, s.text, s.textSize, s.textColor, s.align, true, t.map(s.rect), clipRect, t, false);
        }
        if (const auto& f = c.symbol().field) {
            const Rect box = t.map(Rect{0, 0, f->w, f->h});
            if (f->background && f->background->a > 0) addFill(c, box, *f->background, clipRect);
            if (!c.text().empty()) {
                const Rect inner = t.map(Rect{kGutter, kGutter, std::max(0.0, f->w - 2 * kGutter),
                                              std::max(0.0, f->h - 2 * kGutter)});
                addText(c, c.text(), f->size, f->color, f->align, false, inner, cut(clipRect, box), t, true);
            }
        }
        if (!c.children().empty()) {
            Rect inner = clipRect;
            if (auto m = c.maskRect()) inner = cut(inner, t.map(*m));
            if (!inner.empty())
                for (const auto& child : c.children()) walk(*child, t, inner);
        }
        range[&c] = {first, paints.size()};
    }

private:
    void addFill(const Clip& c, const Rect& r, Color color, const Rect& clipRect) {
        Rect v = cut(r, clipRect);
        if (v.empty()) return;
        Paint p;
        p.kind = Paint::Fill;
        p.owner = &c;
        p.rect = v;
        p.visible = v;
        p.color = color;
        paints.push_back(p);
    }
    void addText(const Clip& c, const std::string& s, double size, Color color, pf::Align align, bool middle,
                 const Rect& box, const Rect& clipRect, const Xform& t, bool field) {
        if (color.a == 0) return;
        auto sz = measure_.renderer().measure(s, size, align, t.sx, t.sy);
        if (sz.w <= 0) return;
        double x = box.x;
        if (align == pf::Align::Center) x = box.x + (box.w - sz.w) / 2;
        else if (align == pf::Align::Right) x = box.x + box.w - sz.w;
        const double y = middle ? box.y + (box.h - sz.h) / 2 : box.y;
        Paint p;
        p.kind = Paint::Text;
        p.owner = &c;
        p.rect = Rect{x, y, sz.w, sz.h};
        p.box = box;
        p.visible = cut(clipRect, stageRect_);
        p.color = color;
        p.text = s;
        p.field = field;
        paints.push_back(p);
    }

    Measurer& measure_;
    Rect stageRect_;
};

// An allowed cover for this pair, or null.
const AllowedCover* allowedFor(const Options& o, const Clip* by, const Clip* covered, bool coveredTakesSomeTap) {
    for (const auto& a : o.allowed) {
        if (a.wholly && coveredTakesSomeTap) continue;
        for (const Clip* b = by; b; b = b->parent()) {
            if (!globMatch(a.by, b->path())) continue;
            if (within(covered, b)) continue;
            for (const Clip* c = covered; c; c = c->parent())
                if (globMatch(a.covered, c->path())) {
                    if (o.used) o.used(a);
                    return &a;
                }
        }
    }
    return nullptr;
}

// Text in quotes, shortened.
std::string quote(const std::string& s) {
    std::string t = s.size() > 60 ? s.substr(0, 57) + "..." : s;
    for (auto& ch : t)
        if (ch == '\n') ch = '|';
    return "\"" + t + "\"";
}

}  // namespace

bool globMatch(const std::string& pattern, const std::string& path) {
    auto split = [](const std::string& s) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (;;) {
            std::size_t e = s.find('/', start);
            out.push_back(s.substr(start, e == std::string::npos ? std::string::npos : e - start));
            if (e == std::string::npos) break;
            start = e + 1;
        }
        return out;
    };
    const auto pat = split(pattern), seg = split(path);
    // match(i, j): pat[i..] against seg[j..]
    std::vector<std::vector<int>> memo(pat.size() + 1, std::vector<int>(seg.size() + 1, -1));
    std::function<bool(std::size_t, std::size_t)> match = [&](std::size_t i, std::size_t j) -> bool {
        if (memo[i][j] >= 0) return memo[i][j] != 0;
        bool r;
        if (i == pat.size()) r = j == seg.size();
        else if (pat[i] == "**") r = match(i + 1, j) || (j < seg.size() && match(i, j + 1));
        else r = j < seg.size() && fnmatch(pat[i].c_str(), seg[j].c_str(), 0) == 0 && match(i + 1, j + 1);
        memo[i][j] = r ? 1 : 0;
        return r;
    };
    return match(0, 0);
}

double contrast(Color a, Color b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

std::vector<Offence> checkScreen(const pf::Stage& stage, Measurer& measure, const Options& o) {
    std::vector<Offence> out;
    if (!stage.root()) return out;
    auto text = [&out](const std::string& kind, const std::string& what) { out.push_back({kind, what, what}); };
    Painter painter(measure, stage);
    const Rect stageRect{0, 0, stage.width(), stage.height()};
    painter.walk(*stage.root(), Xform{}, stageRect);
    const auto& paints = painter.paints;

    // ---- what takes taps
    for (const ClipPtr& c : stage.displayList()) {
        if (!c->shownOnStage() || !c->mouseEnabled) continue;
        if (!c->hasListeners(pf::MouseEv::Tap) && !c->hasListeners(pf::MouseEv::Press)) continue;
        const Rect part = pf::visiblePart(*c, stage);
        if (part.empty()) continue;
        auto it = painter.range.find(c.get());
        const std::size_t end = it == painter.range.end() ? paints.size() : it->second.second;

        struct Hit {
            int points = 0;
            Point at;
            bool opaque = false;
        };
        std::map<const Clip*, Hit> covers;
        bool takesSome = false, underBanner = false;
        Point bannerAt;
        for (const Point& p : pf::samplePoints(part, o.grid)) {
            if (!pf::inTapArea(*c, stage, p)) continue;
            const Clip* by = nullptr;
            bool opaque = false;
            if (pf::reaches(*c, stage, p)) {
                takesSome = true;
                if (o.banner && o.bannerRect.contains(p.x, p.y) && !underBanner) {
                    underBanner = true;
                    bannerAt = p;
                }
                // Drawn over by an opaque fill of a clip above it.
                for (std::size_t i = paints.size(); i-- > end;) {
                    const Paint& f = paints[i];
                    if (f.kind == Paint::Fill && f.color.a >= 128 && f.rect.contains(p.x, p.y) && !within(f.owner, c.get())) {
                        by = f.owner;
                        opaque = true;
                        break;
                    }
                }
            } else {
                ClipPtr h = stage.hitTest(p.x, p.y);
                by = h.get();
                if (!by) continue;
            }
            if (!by) continue;
            Hit& h = covers[by];
            if (h.points++ == 0) h.at = p;
            h.opaque = h.opaque || opaque;
        }
        for (const auto& [by, h] : covers) {
            if (allowedFor(o, by, c.get(), takesSome)) continue;
            const std::string pair = named(c.get()) + " is " + (h.opaque ? "drawn over" : "covered") + " by " + named(by);
            out.push_back({"covered", pair + " at (" + num(h.at.x) + ", " + num(h.at.y) + ") on " +
                                          std::to_string(h.points) + " of the points looked at",
                           pair});
        }
        if (underBanner)
            out.push_back({"banner",
                           named(c.get()) + " takes taps under the phone banner, at (" + num(bannerAt.x) + ", " +
                               num(bannerAt.y) + ")",
                           named(c.get())});
    }

    // ---- texts
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const Paint& t = paints[i];
        if (t.kind != Paint::Text) continue;
        const std::string who = quote(t.text) + " of " + named(t.owner);
        // The line's height holds some space above and below the letters: what shows of the
        // text is its ink, the part of the line between.
        const Rect ink{t.rect.x, t.rect.y + t.rect.h * 0.08, t.rect.w, t.rect.h * 0.85};
        if (cut(ink, t.visible).empty()) continue;  // out of sight altogether (parked, off the stage)
        const Rect seen = cut(Rect{ink.x + 1, ink.y + ink.h * 0.15, std::max(0.0, ink.w - 2), ink.h * 0.7}, t.visible);
        if (seen.empty()) continue;
        // Drawn over: a fault, unless by an allowed cover; wholly under one, it is out of sight.
        auto laterFills = [&](auto fn) {
            for (std::size_t j = i + 1; j < paints.size(); ++j) {
                const Paint& f = paints[j];
                if (f.kind == Paint::Fill && f.color.a >= 128 && !cut(f.rect, seen).empty() && fn(f)) return true;
            }
            return false;
        };
        const bool outOfSight = laterFills([&](const Paint& f) {
            return inside(seen, f.rect, 0) && allowedFor(o, f.owner, t.owner, false);
        });
        if (!outOfSight)
            laterFills([&](const Paint& f) {
                if (allowedFor(o, f.owner, t.owner, false)) return false;
                text("hidden", who + " is drawn over by " + named(f.owner));
                return true;
            });
        if (outOfSight) continue;
        if (t.rect.w > t.box.w + 0.5 || ink.h > t.box.h + 0.5)
            text("overflow", who + " is " + num(t.rect.w) + " x " + num(ink.h) + " in a box of " + num(t.box.w) + " x " +
                                 num(t.box.h));
        else if (!inside(ink, t.visible, 0.5))
            text("overflow", who + " is cut: drawn at (" + num(ink.x) + ", " + num(ink.y) + ") " + num(ink.w) + " x " +
                                 num(ink.h) + ", shown only within (" + num(t.visible.x) + ", " + num(t.visible.y) +
                                 ") " + num(t.visible.w) + " x " + num(t.visible.h));
        // The colour behind it: the fills drawn before it, over the window's white.
        double worst = 1e9;
        Color worstBack{};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 5; ++xi) {
                Point p{seen.x + seen.w * (xi + 0.5) / 5, seen.y + seen.h * (yi + 0.5) / 3};
                Color back{255, 255, 255, 255};
                for (std::size_t j = 0; j < i; ++j) {
                    const Paint& f = paints[j];
                    if (f.kind == Paint::Fill && f.rect.contains(p.x, p.y)) back = over(f.color, back);
                }
                double cr = contrast(over(t.color, back), back);
                if (cr < worst) {
                    worst = cr;
                    worstBack = back;
                }
            }
        if (worst < o.minContrast) {
            std::ostringstream s;
            s.precision(2);
            s << std::fixed << worst;
            text("contrast", who + " has a contrast of " + s.str() + ":1 (" + hex(t.color) + " on " +
                                           hex(worstBack) + ")");
        }
    }
    return out;
}

}  // namespace artcheck
