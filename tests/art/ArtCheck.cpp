/*
 * Walks a stage's clip tree once to list the fills and texts it draws, then searches that list for
 * layout and legibility offences. Measurer supplies tight ink boxes, Painter turns clips into
 * Paint records in stage coordinates, and checkScreen compares them by index: a higher index is
 * drawn later and so lies on top. The tap checks come first and also ask the stage's own hit test.
 * The text checks follow and mark the texts that overflow, which the last pass, on things outside
 * their frames, skips. With the passing option set, only the checks for texts covered by later
 * drawing run.
 */
#include "ArtCheck.h"

#include <fnmatch.h>

#include <SDL.h>
#include <SDL_ttf.h>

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
    // The small surface is there only because a software renderer needs a target. Each step
    // depends on the one before, so a failure skips the rest.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_) renderer_ = new pf::Renderer(sdl_);
}

Measurer::~Measurer() {
    // Released in reverse order of creation, since the renderer is built on sdl_ and sdl_ draws on
    // surface_. A font that failed to open stays in the map as null and is skipped.
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    delete renderer_;
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The window's renderer draws a text at the font's pixel size of its height's scale and
// stretches it to its width's (Renderer::shaped); the ink is found on the same rendering.
pf::Rect Measurer::ink(const std::string& s, double size, pf::Align align, double sx, double sy) {
    constexpr int kMaxFontPx = 400;  // as the window's renderer
    constexpr Uint8 kInk = 64;       // the faintest edge of a letter counted as ink
    const double ax = std::abs(sx), ay = std::abs(sy);
    // The font size follows the vertical scale alone: size 12 at sy 1.5 or -1.5 gives 18 px.
    // Requiring px to be at least 1 also rules out ay being 0, which the division at the end
    // relies on.
    const int px = std::min(static_cast<int>(std::lround(size * ay)), kMaxFontPx);
    if (s.empty() || px < 1 || ax <= 0 || !hasFont()) return {};
    // The horizontal scale is left out of the key, because the cached box is unstretched and the
    // stretch is applied on return. One rendering thus serves all widths.
    InkKey key{s, px, align};
    auto it = inks_.find(key);
    if (it == inks_.end()) {
        pf::Rect box;
        // A reference into the map, so an opened font is kept for later texts of this size. After
        // a failed open the entry stays null and the next uncached text of the size tries again.
        TTF_Font*& f = fonts_[px];
        if (!f) f = TTF_OpenFont(renderer_->fontPath().c_str(), px);
        SDL_Surface* surf = nullptr;
        if (f && s.find('\n') != std::string::npos) {
            TTF_SetFontWrappedAlign(f, align == pf::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                       : align == pf::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_CENTER);
            // A wrap width of 0 breaks lines only at the newlines in the text.
            surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        } else if (f) {
            surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        }
        if (surf) {
            // The bounds start inside out, so the first ink pixel sets all four; x1 still at -1
            // afterwards means no ink was found.
            int x0 = surf->w, y0 = surf->h, x1 = -1, y1 = -1;
            for (int y = 0; y < surf->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch);
                for (int x = 0; x < surf->w; ++x) {
                    Uint8 r, g, b, a;
                    SDL_GetRGBA(row[x], surf->format, &r, &g, &b, &a);
                    if (a < kInk) continue;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
            // x1 and y1 are the last ink pixels, hence the + 1: ink from column 3 to column 7 is 5
            // wide.
            if (x1 >= 0) box = pf::Rect{double(x0), double(y0), double(x1 + 1 - x0), double(y1 + 1 - y0)};
            SDL_FreeSurface(surf);
        }
        // An empty box is cached too, so a text without ink or one that failed to render is not
        // rendered again.
        it = inks_.emplace(std::move(key), box).first;
    }
    const pf::Rect& r = it->second;
    // The rendering already has the right height, so only x and width are stretched: with sx 2 and
    // sy 1 both double.
    return pf::Rect{r.x * ax / ay, r.y, r.w * ax / ay, r.h};
}

// ------------------------------------------------------------------ small helpers

namespace {

// The common part of two rectangles. If they don't meet, the width or height is 0, never negative,
// so callers can test the result with empty().
Rect cut(const Rect& a, const Rect& b) {
    double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// True if inner goes past no side of outer by more than slack; going past by exactly slack still
// counts as inside.
bool inside(const Rect& inner, const Rect& outer, double slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// A clip counts as within itself, and a null clip is within nothing.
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
std::string plain(const Clip* c) {
    // Leaves out the frame number and label, unlike named(), so that a key built from it stays the
    // same when the clip shows another frame.
    if (!c) return "nothing";
    return c->path() + " [" + c->symbol().name + "]";
}

std::string fileOf(const Clip* c) {
    if (!c) return "";
    const std::string& f = c->symbol().file;
    const auto slash = f.find_last_of('/');
    return slash == std::string::npos ? f : f.substr(slash + 1);
}

std::string named(const Clip* c) {
    if (!c) return "nothing";
    std::string label = c->currentFrameLabel();
    return c->path() + " [" + c->symbol().name + " frame " + std::to_string(c->currentFrame()) +
           (label.empty() ? "" : " \"" + label + "\"") + "]";
}

// Turns an sRGB byte into linear light from 0 to 1, as the luminance weights below need; 0 gives 0
// and 255 gives 1.
double channel(std::uint8_t v) {
    double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// Blends by the alpha of top alone and returns an opaque colour, so under is taken as opaque.
// Black at alpha 128 over white gives 127 in each channel.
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
    Rect ink;      // Text: its ink box (uncut)
    Rect visible;  // what the masks, the stage and a field's box leave of the drawing
    Point corner;  // the top-left corner of the shape, the field or the line, as placed (uncut)
    Color color;
    std::string text;
    double size = 0;   // Text: the font size and the height of its scale to the stage
    double scale = 1;
    bool field = false;
    bool line = false;  // Fill: a side of an outline
    Rect outlined;      // Fill, the first side of an outline round no fill: the rectangle outlined (cut)
};

// Maps a clip's own coordinates to the stage by an offset and a scale for each axis; there is no
// rotation.
struct Xform {
    double ox = 0, oy = 0, sx = 1, sy = 1;
    Rect map(const Rect& r) const {
        // A negative scale swaps the edges, so min and abs restore a normal rectangle: with ox 100
        // and sx -1, x 10 and width 20 map to 90 and 70, giving x 70 and width 20.
        double x0 = ox + r.x * sx, x1 = ox + (r.x + r.w) * sx, y0 = oy + r.y * sy, y1 = oy + (r.y + r.h) * sy;
        return Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
};

constexpr double kGutter = 2;  // a text field's inner margin (as the window draws it)

// Flattens the clip tree into paints. Their order is the stacking order that checkScreen relies
// on, so the order of the calls in walk() matters.
class Painter {
public:
    Painter(Measurer& m, const pf::Stage& stage) : measure_(m), stageRect_{0, 0, stage.width(), stage.height()} {}
    std::vector<Paint> paints;
    // The range of paints of each clip's subtree, [first, end).
    std::map<const Clip*, std::pair<std::size_t, std::size_t>> range;

    void walk(const Clip& c, const Xform& p, const Rect& clipRect) {
        // An invisible clip leaves out its whole subtree and gets no entry in range, so lookups
        // there must allow for a missing clip.
        if (!c.visible) return;
        const std::size_t first = paints.size();
        // Position is scaled by the parent, and scales multiply: a clip at x 10 in a parent with
        // offset 100 and scale 2 starts at 120.
        const Xform t{p.ox + c.x * p.sx, p.oy + c.y * p.sy, p.sx * c.scaleX, p.sy * c.scaleY};
        const int frame = c.currentFrame();
        for (const auto& s : c.symbol().shapes) {
            // Both ends of a shape's frame range are included.
            if (frame < s.from || frame > s.to) continue;
            if (s.fill && s.fill->a > 0) addFill(c, t.map(s.rect), *s.fill, clipRect, false);
            if (s.line && s.line->a > 0 && s.lineWidth > 0)
                addOutline(c, s.rect, s.lineWidth, *s.line, clipRect, t, s.fill && s.fill->a > 0);
            if (!s.text.empty()) addText(c, s.text, s.textSize, s.textColor, s.align, true, t.map(s.rect), clipRect, t, false);
        }
        if (const auto& f = c.symbol().field) {
            const Rect box = t.map(Rect{0, 0, f->w, f->h});
            if (f->background && f->background->a > 0) addFill(c, box, *f->background, clipRect, false);
            if (!c.text().empty()) {
                // The margin is taken off in the field's own units before mapping, so it scales
                // with the clip. A field narrower than two margins gets a width of 0.
                const Rect inner = t.map(Rect{kGutter, kGutter, std::max(0.0, f->w - 2 * kGutter),
                                              std::max(0.0, f->h - 2 * kGutter)});
                // A field's text is also cut to the field's box, whereas a shape's text is limited
                // only by the masks and the stage.
                addText(c, c.text(), f->size, f->color, f->align, false, inner, cut(clipRect, box), t, true);
            }
        }
        if (!c.children().empty()) {
            Rect inner = clipRect;
            // The mask applies to the children alone; the clip's own shapes and field were added
            // above with the uncut clipRect. Nested masks narrow each other.
            if (auto m = c.maskRect()) inner = cut(inner, t.map(*m));
            if (!inner.empty())
                for (const auto& child : c.children()) walk(*child, t, inner);
        }
        // Set after the children are walked, so the range takes in the whole subtree. A clip that
        // drew nothing gets an empty range at its place in the order.
        range[&c] = {first, paints.size()};
    }

private:
    void addFill(const Clip& c, const Rect& r, Color color, const Rect& clipRect, bool line) {
        // The stored area is what remains after the cut, and a fill cut away entirely is not
        // recorded. The corner keeps the uncut position, which may lie outside that area.
        Rect v = cut(r, clipRect);
        if (v.empty()) return;
        Paint p;
        p.kind = Paint::Fill;
        p.owner = &c;
        p.rect = v;
        p.visible = v;
        p.corner = Point{r.x, r.y};
        p.color = color;
        p.line = line;
        paints.push_back(p);
    }
    // The four sides of an outline, centred on the rectangle's edge, as the window draws them.
    void addOutline(const Clip& c, const Rect& r, double lw, Color color, const Rect& clipRect, const Xform& t,
                    bool filled) {
        // Half the line's width in the clip's units, widened so that it is at least one pixel on
        // the stage. A width of 1 at scale 0.25 becomes 4 units, so 2 each side and 1 pixel in
        // all. The tiny lower bound avoids dividing by a zero scale.
        const double hx = std::max(lw, 1.0 / std::max(1e-9, std::abs(t.sx))) / 2;
        const double hy = std::max(lw, 1.0 / std::max(1e-9, std::abs(t.sy))) / 2;
        // The upright sides stop short of the level ones, so no corner is painted twice; a
        // translucent line would otherwise count double there when colours are blended.
        const Rect sides[] = {
            {r.x - hx, r.y - hy, r.w + 2 * hx, 2 * hy},
            {r.x - hx, r.y + r.h - hy, r.w + 2 * hx, 2 * hy},
            {r.x - hx, r.y + hy, 2 * hx, std::max(0.0, r.h - 2 * hy)},
            {r.x + r.w - hx, r.y + hy, 2 * hx, std::max(0.0, r.h - 2 * hy)},
        };
        bool first = !filled;
        for (const Rect& side : sides) {
            if (side.empty()) continue;
            // addFill() may drop a side that is cut away, so the count shows whether one was
            // added. The first side that remains carries the whole rectangle for the frame check.
            const std::size_t n = paints.size();
            addFill(c, t.map(side), color, clipRect, true);
            if (first && paints.size() > n) {
                paints.back().outlined = cut(t.map(r), clipRect);
                paints.back().corner = Point{t.map(r).x, t.map(r).y};
                first = false;
            }
        }
    }
    void addText(const Clip& c, const std::string& s, double size, Color color, pf::Align align, bool middle,
                 const Rect& box, const Rect& clipRect, const Xform& t, bool field) {
        if (color.a == 0) return;
        auto sz = measure_.renderer().measure(s, size, align, t.sx, t.sy);
        if (sz.w <= 0) return;
        double x = box.x;
        // A text wider than its box sticks out on both sides when centred: 100 wide in a box at
        // 100 of width 80 starts at 90.
        if (align == pf::Align::Center) x = box.x + (box.w - sz.w) / 2;
        else if (align == pf::Align::Right) x = box.x + box.w - sz.w;
        // Shape texts are centred in height, field texts start at the top.
        const double y = middle ? box.y + (box.h - sz.h) / 2 : box.y;
        const Rect ink = measure_.ink(s, size, align, t.sx, t.sy);
        if (ink.empty()) return;  // nothing but spaces
        Paint p;
        p.kind = Paint::Text;
        p.owner = &c;
        p.rect = Rect{x, y, sz.w, sz.h};
        p.box = box;
        // The ink box is measured from the corner of the rendered text, so it is moved to where
        // the text is placed.
        p.ink = Rect{x + ink.x, y + ink.y, ink.w, ink.h};
        p.corner = field ? Point{t.ox, t.oy} : Point{box.x, box.y};
        p.size = size;
        p.scale = std::abs(t.sy);
        // Holds the area left open to the text, not the text's part in it; checkScreen cuts the
        // ink with it.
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
        // An entry marked wholly does not apply once the covered clip still takes a tap somewhere.
        if (a.wholly && coveredTakesSomeTap) continue;
        for (const Clip* b = by; b; b = b->parent()) {
            if (!globMatch(a.by, b->path())) continue;
            // Skips ancestors that both clips share. Otherwise a pattern matching a common parent
            // would let its children cover one another.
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
    // Long texts end up at exactly 60 bytes: 57 kept and three dots. Line breaks become bars so
    // that a message stays on one line.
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

// The order of the arguments does not matter. Equal colours give 1 and black on white gives 1.05 /
// 0.05, which is 21.
double contrast(Color a, Color b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

std::vector<Offence> checkScreen(const pf::Stage& stage, Measurer& measure, const Options& o) {
    std::vector<Offence> out;
    if (!stage.root()) return out;
    Painter painter(measure, stage);
    const Rect stageRect{0, 0, stage.width(), stage.height()};
    painter.walk(*stage.root(), Xform{}, stageRect);
    const auto& paints = painter.paints;

    // ---- what takes taps (a screen at rest)
    if (!o.passing) {
        for (const ClipPtr& c : stage.displayList()) {
            if (!c->shownOnStage() || !c->mouseEnabled) continue;
            if (!c->hasListeners(pf::MouseEv::Tap) && !c->hasListeners(pf::MouseEv::Press)) continue;
            const Rect part = pf::visiblePart(*c, stage);
            if (part.empty()) continue;
            auto it = painter.range.find(c.get());
            // Paints from end onwards come after the clip's whole subtree and so lie above it. A
            // clip without a range gets the end of the list, which leaves nothing to look at.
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
                // The sampled part is a rectangle, but the tap area need not fill it; points
                // outside the area say nothing about covering.
                if (!pf::inTapArea(*c, stage, p)) continue;
                const Clip* by = nullptr;
                bool opaque = false;
                // Two kinds of cover: here the clip gets the tap but may be hidden from view,
                // while in the else branch another clip takes the tap.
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
                    // No clip takes the tap at this point, so there is no cover to name.
                    if (!by) continue;
                }
                if (!by) continue;
                Hit& h = covers[by];
                // The first point is kept as the place to report; the others only add to the
                // count.
                if (h.points++ == 0) h.at = p;
                h.opaque = h.opaque || opaque;
            }
            for (const auto& [by, h] : covers) {
                // Asked after all points have been sampled, because takesSome is final only then
                // and decides whether entries marked wholly apply.
                if (allowedFor(o, by, c.get(), takesSome)) continue;
                const std::string pair = named(c.get()) + " is " + (h.opaque ? "drawn over" : "covered") + " by " + named(by);
                out.push_back({"covered", pair + " at (" + num(h.at.x) + ", " + num(h.at.y) + ") on " +
                                              std::to_string(h.points) + " of the points looked at",
                               pair, fileOf(c.get())});
            }
            if (underBanner)
                out.push_back({"banner",
                               named(c.get()) + " takes taps under the phone banner, at (" + num(bannerAt.x) + ", " +
                                   num(bannerAt.y) + ")",
                               named(c.get()), fileOf(c.get())});
        }
    }

    // ---- texts
    auto meets = [](const Rect& a, const Rect& b) {
        // Rectangles that merely touch, or overlap by a rounding error, do not count as meeting.
        const Rect c = cut(a, b);
        return c.w > 0.01 && c.h > 0.01;
    };
    // Runs parallel to paints, by the same index, and is read again in the frame check below.
    std::vector<bool> overflowing(paints.size(), false);
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const Paint& t = paints[i];
        if (t.kind != Paint::Text) continue;
        const std::string who = quote(t.text) + " of " + named(t.owner);
        const std::string whoKey = quote(t.text) + " of " + plain(t.owner);
        const std::string file = fileOf(t.owner);
        auto tell = [&](const std::string& kind, const std::string& what, const std::string& key) {
            out.push_back({kind, what, key, file});
        };
        const Rect ink = cut(t.ink, t.visible);
        if (ink.empty()) continue;  // out of sight altogether (parked, off the stage)
        // The middle of the ink: what a player needs to read it.
        const Rect middle = cut(Rect{t.ink.x + 1, t.ink.y + t.ink.h * 0.15, std::max(0.0, t.ink.w - 2), t.ink.h * 0.7},
                                t.visible);
        // Out of sight: an allowed cover lies over the whole middle of it.
        bool outOfSight = false;
        for (std::size_t j = i + 1; j < paints.size() && !outOfSight; ++j) {
            const Paint& f = paints[j];
            // One single fill must hold the whole middle; several that cover it together do not
            // count. A text out of sight this way skips the remaining text checks.
            outOfSight = f.kind == Paint::Fill && f.color.a >= 128 && !middle.empty() && inside(middle, f.rect, 0) &&
                         allowedFor(o, f.owner, t.owner, false);
        }
        if (outOfSight) continue;
        // What comes after it and meets its ink: each clip once, drawn over where any of its
        // drawing reaches the middle.
        std::vector<std::pair<const Clip*, bool>> fills;
        for (std::size_t j = i + 1; j < paints.size(); ++j) {
            const Paint& f = paints[j];
            if (f.kind == Paint::Fill) {
                if (f.color.a < 128 || !meets(f.rect, ink) || allowedFor(o, f.owner, t.owner, false)) continue;
                auto at = std::find_if(fills.begin(), fills.end(), [&](const auto& e) { return e.first == f.owner; });
                if (at == fills.end()) at = fills.insert(fills.end(), {f.owner, false});
                // Once any fill of the clip reaches the middle, the clip stays marked as drawn
                // over, even if its other fills only touch the edge.
                at->second = at->second || meets(f.rect, middle);
            } else if (meets(cut(f.ink, f.visible), ink) && !allowedFor(o, f.owner, t.owner, false)) {
                tell("text over text", who + " lies under " + quote(f.text) + " of " + named(f.owner),
                     whoKey + " lies under " + quote(f.text) + " of " + plain(f.owner));
            }
        }
        for (const auto& [by, overMiddle] : fills) {
            const std::string how = overMiddle ? " is drawn over by " : " is touched at its edge by ";
            tell("hidden", who + how + named(by), whoKey + how + plain(by));
        }
        if (o.passing) continue;
        // The line's height holds some space above and below the letters: what must fit the
        // box is the line's width and the ink's height.
        if (t.rect.w > t.box.w + 0.5 || t.ink.h > t.box.h + 0.5) {
            overflowing[i] = true;
            const std::string what = " is " + num(t.rect.w) + " x " + num(t.ink.h) + " in a box of " + num(t.box.w) +
                                     " x " + num(t.box.h);
            tell("overflow", who + what, who + what);
        } else if (!inside(t.ink, t.visible, 0.5)) {
            overflowing[i] = true;
            const std::string what = " is cut: drawn at (" + num(t.ink.x) + ", " + num(t.ink.y) + ") " + num(t.ink.w) +
                                     " x " + num(t.ink.h) + ", shown only within (" + num(t.visible.x) + ", " +
                                     num(t.visible.y) + ") " + num(t.visible.w) + " x " + num(t.visible.h);
            tell("overflow", who + what, who + what);
        }
        // Judged at the size on the stage: size 10 at a scale of 0.8 counts as 8 px. The small
        // allowance keeps a product that should equal the limit from failing by rounding.
        if (t.size * t.scale < kMinTextPx - 1e-9) {
            std::ostringstream s;
            s.precision(1);
            s << std::fixed << t.size * t.scale << " px (size " << t.size;
            if (std::abs(t.scale - 1) > 1e-9) s << " at a scale of " << t.scale;
            s << "), under " << kMinTextPx << " px";
            tell("too small", who + " is drawn at " + s.str(), whoKey + " is drawn at " + s.str());
        }
        // The colour behind it: the fills drawn before it, over the window's white.
        const Rect seen = middle.empty() ? ink : middle;
        double worst = 1e9;
        Color worstBack{};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 5; ++xi) {
                // Samples the centres of a grid of 5 by 3 cells; across a width of 100 these are
                // 10, 30, 50, 70 and 90.
                Point p{seen.x + seen.w * (xi + 0.5) / 5, seen.y + seen.h * (yi + 0.5) / 3};
                Color back{255, 255, 255, 255};
                // Blends upwards from the bottom, so translucent fills tint what is below them and
                // an opaque one replaces it.
                for (std::size_t j = 0; j < i; ++j) {
                    const Paint& f = paints[j];
                    if (f.kind == Paint::Fill && f.rect.contains(p.x, p.y)) back = over(f.color, back);
                }
                // The text's own alpha is blended in first, so a faint text is judged by the
                // colour that shows. The worst of the 15 points decides.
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
            const std::string what = who + " has a contrast of " + s.str() + ":1 (" + hex(t.color) + " on " +
                                     hex(worstBack) + ")";
            tell("contrast", what, what);
        }
    }
    if (o.passing) return out;

    // ---- things outside their frames
    // The frame of paint e within `in`: the topmost panel drawn before it that holds where it
    // starts (a text: the corner of its box or the middle of its ink) and either the middle of
    // what it draws or the whole of a thing its size (a small piece of drawing that another
    // merely starts on, as one bar of a clock's hand on the other, is no frame).
    auto panelOf = [&](const Clip* in, std::size_t e, const Paint& p, const Rect& drawn) -> const Paint* {
        auto r = painter.range.find(in);
        if (r == painter.range.end()) return nullptr;
        const Point middle{drawn.x + drawn.w / 2, drawn.y + drawn.h / 2};
        // Starts just below paint e, or at the end of the clip's range if that comes first, and
        // goes down, so the topmost panel wins and a thing is never its own frame.
        for (std::size_t k = std::min(e, r->second.second); k-- > r->second.first;) {
            const Paint& f = paints[k];
            // The range also holds what the clip's children drew, so the owner is compared; sides
            // of outlines are no panels.
            if (f.owner != in || f.kind != Paint::Fill || f.line) continue;
            const bool starts = f.rect.contains(p.corner.x, p.corner.y) ||
                                (p.kind == Paint::Text && f.rect.contains(middle.x, middle.y));
            if (!starts) continue;
            if (f.rect.contains(middle.x, middle.y) || (f.rect.w >= drawn.w && f.rect.h >= drawn.h)) return &f;
        }
        return nullptr;
    };
    struct Outside {
        const Clip* owner;
        const Paint* frame;
        const Paint* text;  // null: the clip's fills
        Rect drawn;
    };
    std::vector<Outside> outside;
    for (std::size_t e = 0; e < paints.size(); ++e) {
        const Paint& p = paints[e];
        if (p.kind == Paint::Text && overflowing[e]) continue;
        // An outline stands where the rectangle it outlines does (round a fill, the fill tells).
        if (p.line && p.outlined.empty()) continue;
        // Only what shows is compared: a part already cut off by a mask does not reach out of a
        // frame.
        const Rect drawn = p.kind == Paint::Text ? cut(p.ink, p.visible) : p.line ? p.outlined : p.rect;
        if (drawn.empty()) continue;
        const Paint* frame = nullptr;
        // Starts with the clip itself and goes up, so the nearest clip with a fitting panel
        // supplies the frame.
        for (const Clip* a = p.owner; !frame && a; a = a->parent()) frame = panelOf(a, e, p, drawn);
        if (!frame || inside(drawn, frame->rect, kFrameSlack)) continue;
        const Paint* text = p.kind == Paint::Text ? &p : nullptr;
        // Fills of one clip that leave panels of the same owner become one offence with their
        // areas joined, measured against the first panel found. Each text keeps an entry of its
        // own.
        auto at = std::find_if(outside.begin(), outside.end(), [&](const Outside& x) {
            return !text && !x.text && x.owner == p.owner && x.frame->owner == frame->owner;
        });
        if (at == outside.end()) outside.push_back({p.owner, frame, text, drawn});
        else at->drawn = at->drawn.united(drawn);
    }
    for (const Outside& x : outside) {
        const Rect& d = x.drawn;
        const Rect& f = x.frame->rect;
        std::string by;
        // Lists the sides that go past the slack: drawn from x 90 in a frame from x 100, the
        // distance on the left is 10. Sides within the slack are left out.
        auto side = [&by](double v, const char* where) {
            if (v > kFrameSlack) by += (by.empty() ? "" : ", ") + num(v) + " " + where;
        };
        side(f.x - d.x, "left");
        side(d.x + d.w - f.x - f.w, "right");
        side(f.y - d.y, "above");
        side(d.y + d.h - f.y - f.h, "below");
        const std::string frameName = x.frame->owner == x.owner ? "a panel of its own" : "a panel of " + plain(x.frame->owner);
        const std::string head = x.text ? quote(x.text->text) + " of " : "";
        const std::string where = " (drawn (" + num(d.x) + ", " + num(d.y) + ") " + num(d.w) + " x " + num(d.h) +
                                  ", frame (" + num(f.x) + ", " + num(f.y) + ") " + num(f.w) + " x " + num(f.h) + ")";
        // The first text carries distances and positions for the reader; the key after it leaves
        // them out, so it stays the same when the drawing moves a little.
        out.push_back({"outside",
                       head + named(x.owner) + " reaches out of its frame, " + frameName + ", by " + by + where,
                       head + plain(x.owner) + " reaches out of its frame, " + frameName,
                       // Where it is placed in a frame of an ancestor, the placement tells where it stands.
                       fileOf(x.frame->owner == x.owner || !x.owner->parent() ? x.owner : x.owner->parent())});
    }
    return out;
}

}  // namespace artcheck
