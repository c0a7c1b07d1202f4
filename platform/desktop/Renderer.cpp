/*
 * Turns a clip tree into a flat list of SDL drawing steps, plays that list onto a renderer, and
 * saves off-screen frames as PNG. draw() and drawChanged() both go through build(), where
 * drawClip() recurses and the primitives append to steps_, and then through play(), the one place
 * that paints steps. After playing, steps_ is swapped into drawn_, which the next drawChanged()
 * compares with its own new list. The primitives share the stack clips_ and the transform stage_,
 * so pushes and pops must balance within a build. Text steps point at textures owned by the cache
 * in lru_, which texts_ indexes.
 */
#include "Renderer.h"
#include "Log.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// The largest pixel size a font is opened at; shaped() caps the requested size here, which bounds
// the size of the glyph bitmaps.
constexpr int kMaxFontPx = 400;
constexpr std::size_t kMostRects = 16;  // rectangles drawn again one by one
constexpr double kGutter = 2;  // a text field's inner margin, in its own units
const Color kGlow{255, 214, 40, 255};

// Maps a local rectangle to the output. A negative scale swaps the edges, so they are sorted to
// keep width and height positive: x 10, w 20 with ox 100 and sx -1 gives edges 90 and 70, hence x
// 70, w 20.
SDL_FRect toOut(const Rect& r, double ox, double oy, double sx, double sy) {
    double x0 = ox + r.x * sx, x1 = ox + (r.x + r.w) * sx;
    double y0 = oy + r.y * sy, y1 = oy + (r.y + r.h) * sy;
    return SDL_FRect{static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                     static_cast<float>(std::abs(x1 - x0)), static_cast<float>(std::abs(y1 - y0))};
}

// Rounds the edges and not the width, so rectangles that share an edge still meet without a gap or
// overlap. x 10.4, w 5.2 becomes 10 to 16, six pixels wide, though the width alone would round to
// 5.
SDL_Rect toPixels(const SDL_FRect& f) {
    int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    int x1 = static_cast<int>(std::lround(f.x + f.w)), y1 = static_cast<int>(std::lround(f.y + f.h));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

std::string findFont(const std::string& family) {
    std::string out;
    // A configuration of our own, dropped afterwards: nothing of fontconfig stays behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return out;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()))) {
        // Both substitutions have to come before FcFontMatch(), which expects a pattern already
        // filled in with the configuration's rules and the defaults.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // The match is the closest font installed, so the file may belong to another family than
        // the one asked for.
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            // The file name belongs to the matched pattern and is not freed here; it is copied
            // into out before the pattern is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                out = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return out;
}

namespace {
// The search runs once per process, on first use, and its result is kept even when it is empty: a
// font installed later is not noticed until a restart.
const std::string& defaultFont() {
    static const std::string path = findFont("DejaVu Sans");
    return path;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::string fontPath)
    : r_(renderer), fontPath_(fontPath.empty() ? defaultFont() : std::move(fontPath)) {
    // ttf_ remembers that the start succeeded, so that the destructor calls TTF_Quit() only to
    // match a TTF_Init() that worked. Clearing the path on failure makes shaped() return early,
    // and so no font is ever opened.
    if (TTF_Init() == 0) {
        ttf_ = true;
    } else {
        pf::log(std::string("no text drawing (") + TTF_GetError() + ")");
        fontPath_.clear();
    }
    if (ttf_ && fontPath_.empty()) pf::log("no font found; texts are not drawn");
}

// The SDL renderer is not owned, but it must still exist here because the cached textures belong
// to it. Fonts are closed before TTF_Quit(), as SDL_ttf requires; sizes that failed to open are
// null entries and are skipped.
Renderer::~Renderer() {
    for (auto& c : lru_) SDL_DestroyTexture(c.t.texture);
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

// ------------------------------------------------------------------ the frame

bool Renderer::Step::operator==(const Step& o) const {
    auto same = [](const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    // Coordinates are compared exactly, without tolerance. The texture pointer is left out on
    // purpose: the address of a destroyed texture may be used again, while a text id is never
    // given twice. A text rendered again after leaving the cache has a new id and so counts as
    // changed, which costs only a redraw.
    return kind == o.kind && clipped == o.clipped && same(dst, o.dst) &&
           (!clipped || SDL_RectEquals(&clip, &o.clip)) && color == o.color && textId == o.textId;
}

void Renderer::build(const Stage& stage, int outW, int outH) {
    steps_.clear();
    clips_.clear();
    // With no area to draw on, the list stays empty; this also keeps the divisions below away from
    // zero.
    if (outW <= 0 || outH <= 0 || stage.width() <= 0 || stage.height() <= 0) return;
    // The two scales are independent: an 800 x 600 stage on a 1600 x 900 output gets sx 2 and sy
    // 1.5.
    stage_ = Xform{0, 0, outW / stage.width(), outH / stage.height()};
    if (auto root = stage.root()) drawClip(*root, stage_);
    clips_.clear();
}

// Used both to find damage and to skip steps in play(), so it may be too large but must not be too
// small, or stale pixels would remain. x 10.4, w 5.2 gives 9 to 17. A step cut away entirely gives
// an empty rectangle.
SDL_Rect Renderer::reach(const Step& s) {
    // Whole pixels around the step, one more on each side for rounding.
    const int x0 = static_cast<int>(std::floor(s.dst.x)) - 1, y0 = static_cast<int>(std::floor(s.dst.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(s.dst.x + s.dst.w)) + 1, y1 = static_cast<int>(std::ceil(s.dst.y + s.dst.h)) + 1;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (s.clipped) {
        SDL_Rect cut{};
        if (!SDL_IntersectRect(&r, &s.clip, &cut)) return SDL_Rect{0, 0, 0, 0};
        r = cut;
    }
    return r;
}

void Renderer::play(const std::vector<Step>& steps, const SDL_Rect& area) {
    // Mirrors the clip rectangle SDL holds at the moment, so that it is set again only when a step
    // needs a different one.
    SDL_Rect current = area;
    SDL_RenderSetClipRect(r_, &current);
    for (const Step& s : steps) {
        SDL_Rect clip = area;
        // The step's own clip is narrowed to the area, so nothing is painted outside the area even
        // if the step extends beyond it.
        if (s.clipped && !SDL_IntersectRect(&area, &s.clip, &clip)) continue;
        const SDL_Rect r = reach(s);
        if (!SDL_HasIntersection(&r, &clip)) continue;
        if (!SDL_RectEquals(&clip, &current)) {
            current = clip;
            SDL_RenderSetClipRect(r_, &current);
        }
        switch (s.kind) {
        case Step::Fill:
            // Opaque fills need no blending (much faster in the software renderer).
            SDL_SetRenderDrawBlendMode(r_, s.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, s.color.r, s.color.g, s.color.b, s.color.a);
            SDL_RenderFillRectF(r_, &s.dst);
            break;
        case Step::Copy: SDL_RenderCopyF(r_, s.texture, nullptr, &s.dst); break;
        case Step::Ring: {
            // The casts lose nothing: drawGlow() builds ring rectangles from whole pixels.
            const SDL_Rect ring{static_cast<int>(s.dst.x), static_cast<int>(s.dst.y), static_cast<int>(s.dst.w),
                                static_cast<int>(s.dst.h)};
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, s.color.r, s.color.g, s.color.b, s.color.a);
            SDL_RenderDrawRect(r_, &ring);
            break;
        }
        }
    }
    SDL_RenderSetClipRect(r_, nullptr);
}

void Renderer::draw(const Stage& stage, int outW, int outH, const AdScreen* ads) {
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, 255, 255, 255, 255);
    SDL_RenderClear(r_);
    build(stage, outW, outH);
    const SDL_Rect whole{0, 0, std::max(0, outW), std::max(0, outH)};
    play(steps_, whole);
    // The list just played becomes the reference for the next comparison, and the older vector's
    // storage is reused by the next build().
    drawn_.swap(steps_);
    drawnW_ = outW;
    drawnH_ = outH;
    damage_.assign(1, whole);
    // Ad steps never enter drawn_, so a later drawChanged() cannot tell that ads lie on the
    // target.
    if (ads) drawAds(*ads, stage, outW, outH);
}

Renderer::Redrawn Renderer::drawChanged(const Stage& stage, int outW, int outH) {
    Redrawn out;
    // The drawn size starts at -1 x -1, so the first call takes this path too, as there is no
    // earlier frame to build on.
    if (outW != drawnW_ || outH != drawnH_) {
        draw(stage, outW, outH);
        out.whole = true;
        out.rects = 1;
        out.pixels = static_cast<long long>(outW) * outH;
        return out;
    }
    build(stage, outW, outH);
    // Where the two lists differ: step by step when they are as long, else all between
    // their common beginning and their common end.
    damage_.clear();
    // Adds the pixels of one step to the damage. The rectangles in the list never overlap each
    // other, and so their areas can simply be summed further down.
    auto add = [&](const Step& s) {
        SDL_Rect r = reach(s);
        if (r.w <= 0 || r.h <= 0) return;
        // Merge with every rectangle it touches, so the list stays short.
        for (std::size_t i = 0; i < damage_.size();) {
            if (SDL_HasIntersection(&r, &damage_[i])) {
                SDL_UnionRect(&r, &damage_[i], &r);
                damage_.erase(damage_.begin() + static_cast<long>(i));
                // Start over, because the grown rectangle may now touch one that was already
                // passed. With A at x 0-10, y 0-10 and B at x 5-30, y 20-30, a new one at x 20-30,
                // y 5-25 misses A, merges with B to x 5-30, y 5-30, and now overlaps A.
                i = 0;
            } else {
                ++i;
            }
        }
        damage_.push_back(r);
        if (damage_.size() > kMostRects) {  // changes all over: one rectangle around them
            // The seventeenth rectangle triggers this; later additions then go on merging or
            // collecting from the single rectangle.
            for (const auto& d : damage_) SDL_UnionRect(&r, &d, &r);
            damage_.assign(1, r);
        }
    };
    const std::size_t n = drawn_.size(), m = steps_.size();
    if (n == m) {
        for (std::size_t i = 0; i < n; ++i)
            if (!(drawn_[i] == steps_[i])) {
                // Both versions count: the old place must be uncovered and the new one painted.
                // For a clip that moved these are different pixels.
                add(drawn_[i]);
                add(steps_[i]);
            }
    } else {
        // A step inserted in the middle then damages only itself: A B C D against A B X C D gives
        // head 2 and tail 2, leaving nothing of the old list and only X of the new one.
        std::size_t head = 0;
        while (head < n && head < m && drawn_[head] == steps_[head]) ++head;
        // The tail stops where the head ended, so a step is not matched twice. For A A against A A
        // A the head takes 2, the tail 0, and one A is left as new.
        std::size_t tail = 0;
        while (tail < n - head && tail < m - head && drawn_[n - 1 - tail] == steps_[m - 1 - tail]) ++tail;
        for (std::size_t i = head; i < n - tail; ++i) add(drawn_[i]);
        for (std::size_t i = head; i < m - tail; ++i) add(steps_[i]);
    }
    const SDL_Rect whole{0, 0, outW, outH};
    long long pixels = 0;
    for (auto& r : damage_) {
        SDL_Rect cut{};
        // A step may lie partly or wholly off the output; only visible pixels should count towards
        // the share, and the emptied rectangles are erased after the loop.
        if (!SDL_IntersectRect(&r, &whole, &cut)) cut = SDL_Rect{0, 0, 0, 0};
        r = cut;
        pixels += static_cast<long long>(r.w) * r.h;
    }
    std::erase_if(damage_, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    // Exactly half the output is still drawn in parts; only more than that goes to draw(), which
    // builds the list again and resets damage_ to the whole output.
    if (static_cast<double>(pixels) > kFullShare * outW * outH) {
        draw(stage, outW, outH);
        out.whole = true;
        out.rects = 1;
        out.pixels = static_cast<long long>(outW) * outH;
        return out;
    }
    // Each rectangle is set back to the white that draw() clears to, then the complete list is
    // played inside it. Playing only the changed steps would lose unchanged ones above or below
    // them and blend translucent ones over old pixels. With no damage the loop does nothing and
    // the result stays at zero.
    for (const auto& r : damage_) {
        SDL_RenderSetClipRect(r_, &r);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 255, 255, 255, 255);
        SDL_RenderFillRect(r_, &r);
        play(steps_, r);
        ++out.rects;
    }
    out.pixels = pixels;
    drawn_.swap(steps_);
    return out;
}

void Renderer::drawAds(const AdScreen& ads, const Stage& stage, int outW, int outH, const SDL_Rect* area) {
    if (outW <= 0 || outH <= 0 || stage.width() <= 0 || stage.height() <= 0) return;
    if (!ads.banner && !ads.interstitial && !ads.video) return;
    // Steps of their own, played at once: the stage's list stays as drawn.
    std::vector<Step> kept;
    kept.swap(steps_);
    // Set here as well, since the ads can be drawn without a build() just before.
    stage_ = Xform{0, 0, outW / stage.width(), outH / stage.height()};
    adSteps(ads, stage);
    const SDL_Rect whole{0, 0, outW, outH};
    SDL_Rect in = whole;
    // With an area wholly outside the output nothing is played.
    if (!area || SDL_IntersectRect(area, &whole, &in)) play(steps_, in);
    steps_.clear();
    steps_.swap(kept);
}

void Renderer::drawClip(const Clip& c, const Xform& p) {
    if (!c.visible) return;
    // Offsets are scaled by the parent, and scales multiply down the tree: a parent with ox 10 and
    // sx 2 and a child at x 5 with scaleX 0.5 give ox 20 and sx 1.
    const Xform t{p.ox + c.x * p.sx, p.oy + c.y * p.sy, p.sx * c.scaleX, p.sy * c.scaleY};
    const int frame = c.currentFrame();
    // Both ends of a shape's frame range are included, and shapes are painted in list order, later
    // ones on top.
    for (const auto& s : c.symbol().shapes)
        if (frame >= s.from && frame <= s.to) drawShape(s, t);
    if (c.symbol().field) drawField(c, *c.symbol().field, t);

    if (!c.children().empty()) {
        bool masked = false, open = true;
        if (auto m = c.maskRect()) {
            masked = true;
            // The mask is given in this clip's own coordinates, so it is mapped with t, the same
            // transform the children start from.
            open = pushClip(toPixels(toOut(*m, t.ox, t.oy, t.sx, t.sy)));
        }
        if (open)
            for (const auto& child : c.children()) drawClip(*child, t);
        // The pop depends on masked and not on open, because pushClip() pushes an entry even when
        // nothing is left to draw in.
        if (masked) popClip();
    }
    // Comes after the pop, so the clip's own mask does not cut its ring; masks of enclosing clips
    // still do.
    if (c.glow) drawGlow(c.boundsOnStage());
}

void Renderer::drawShape(const Shape& s, const Xform& t) {
    // The outline follows the fill because half of its width lies inside the rectangle and would
    // otherwise be covered.
    if (s.fill) fill(s.rect, t, *s.fill);
    if (s.line) outline(s.rect, s.lineWidth, t, *s.line);
    if (!s.text.empty()) text(s.text, s.textSize, s.textColor, s.align, true, s.rect, t);
}

void Renderer::drawField(const Clip& c, const TextStyle& f, const Xform& t) {
    const Rect box{0, 0, f.w, f.h};
    if (f.background) fill(box, t, *f.background);
    if (c.text().empty()) return;
    // A field shows only what fits in its box.
    if (!pushClip(toPixels(toOut(box, t.ox, t.oy, t.sx, t.sy)))) {
        // The empty rectangle was pushed all the same and must be taken off again.
        popClip();
        return;
    }
    // The margin places the text but does not cut it; the cut is at the full box. A field 100 wide
    // lays its text out from 2 to 98. Fields narrower than both margins get an inner width of 0,
    // not a negative one.
    const Rect inner{kGutter, kGutter, std::max(0.0, f.w - 2 * kGutter), std::max(0.0, f.h - 2 * kGutter)};
    text(c.text(), f.size, f.color, f.align, false, inner, t);
    popClip();
}

void Renderer::drawGlow(const Rect& b) {
    // The bounds are already in stage units, so the stage's transform applies here and not the
    // clip's.
    SDL_FRect box = toOut(b, stage_.ox, stage_.oy, stage_.sx, stage_.sy);
    SDL_Rect px = toPixels(box);
    const Uint8 alphas[] = {255, 200, 130, 60};
    for (int i = 0; i < 4; ++i) {
        Step s = step(Step::Ring);
        // Each ring is one pixel further out and fainter than the last. For a box at 100, 50 of 20
        // x 10 the first is at 99, 49 with 22 x 12 and the fourth at 96, 46 with 28 x 18, so the
        // box itself stays uncovered.
        s.dst = SDL_FRect{static_cast<float>(px.x - 1 - i), static_cast<float>(px.y - 1 - i),
                          static_cast<float>(px.w + 2 + 2 * i), static_cast<float>(px.h + 2 + 2 * i)};
        s.color = Color{kGlow.r, kGlow.g, kGlow.b, alphas[i]};
        steps_.push_back(s);
    }
}

Renderer::Step Renderer::step(Step::Kind kind) const {
    Step s;
    s.kind = kind;
    if (!clips_.empty()) {
        s.clipped = true;
        // Copied by value, since the stack has changed by the time the step is played.
        s.clip = clips_.back();
    }
    return s;
}

void Renderer::adSteps(const AdScreen& ads, const Stage& stage) {
    const Rect whole{0, 0, stage.width(), stage.height()};
    if (ads.banner) {
        fill(*ads.banner, stage_, Color{48, 48, 56, 255});
        outline(*ads.banner, 1, stage_, Color{200, 200, 200, 255});
        text("Test ad", 18, Color{255, 255, 255, 255}, Align::Center, true, *ads.banner, stage_);
    }
    // The opaque full-stage fill hides a banner drawn just before. When both flags are set, the
    // video's look wins.
    if (ads.interstitial || ads.video) {
        const bool video = ads.video;
        fill(whole, stage_, video ? Color{0, 0, 0, 255} : Color{24, 28, 72, 255});
        // Narrow stages get smaller letters: 420 wide gives 30, while 800 wide is held at 36. The
        // first line's box ends at the middle and the second begins 0.3 of a size below it.
        const double mid = stage.height() / 2, size = std::min(36.0, stage.width() / 14);
        text(video ? "Test video ad" : "Test full-screen ad", size, Color{255, 255, 255, 255}, Align::Center, true,
             Rect{0, mid - 1.6 * size, stage.width(), 1.6 * size}, stage_);
        text(video ? "it closes by itself" : "tap to close", size * 0.55, Color{200, 200, 220, 255}, Align::Center,
             true, Rect{0, mid + 0.3 * size, stage.width(), size}, stage_);
    }
}

// ------------------------------------------------------------------ primitives

void Renderer::fill(const Rect& local, const Xform& t, Color c) {
    if (c.a == 0 || local.empty()) return;
    Step s = step(Step::Fill);
    s.dst = toOut(local, t.ox, t.oy, t.sx, t.sy);
    s.color = c;
    steps_.push_back(s);
}

void Renderer::outline(const Rect& r, double lw, const Xform& t, Color c) {
    if (c.a == 0 || lw <= 0) return;
    // The line is centred on the rectangle's edge; at least one pixel wide on the output.
    const double hx = std::max(lw, 1.0 / std::max(1e-9, std::abs(t.sx))) / 2;
    const double hy = std::max(lw, 1.0 / std::max(1e-9, std::abs(t.sy))) / 2;
    // The corners belong to the top and bottom strips alone; if the sides covered them too, a
    // translucent colour would be blended twice there.
    const Rect strips[] = {
        {r.x - hx, r.y - hy, r.w + 2 * hx, 2 * hy},             // top
        {r.x - hx, r.y + r.h - hy, r.w + 2 * hx, 2 * hy},       // bottom
        {r.x - hx, r.y + hy, 2 * hx, std::max(0.0, r.h - 2 * hy)},  // left, between them
        {r.x + r.w - hx, r.y + hy, 2 * hx, std::max(0.0, r.h - 2 * hy)},
    };
    for (const auto& s : strips) fill(s, t, c);
}

TTF_Font* Renderer::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f && !warned_) {
        pf::log(std::string("cannot open font ") + fontPath_ + ": " + TTF_GetError());
        warned_ = true;
    }
    // A failure is stored as null too, so the file is not tried again for that size on every
    // frame.
    fonts_[px] = f;
    return f;
}

// Every field that equality compares goes in. The size, four colour bytes and alignment are
// shifted to separate bit positions, and the result is then mixed with the text's hash so that one
// text in several styles spreads out.
std::size_t Renderer::TextKeyHash::operator()(const TextKey& k) const noexcept {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    const std::size_t rest = static_cast<std::size_t>(k.px) << 40 ^ static_cast<std::size_t>(k.color.r) << 32 ^
                             static_cast<std::size_t>(k.color.g) << 24 ^ static_cast<std::size_t>(k.color.b) << 16 ^
                             static_cast<std::size_t>(k.color.a) << 8 ^ static_cast<std::size_t>(k.align);
    return h ^ (rest + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

const Renderer::Text* Renderer::rendered(const std::string& s, int px, Color c, Align align) {
    auto it = texts_.find(TextKey{s, px, c, align});
    if (it != texts_.end()) {
        // Moving a list node leaves its iterator valid, so the entry in texts_ needs no update.
        lru_.splice(lru_.begin(), lru_, it->second);  // now the most recently used
        const Text& t = it->second->t;
        // Texts that could not be rendered stay cached with a null texture and are not attempted
        // again while they remain.
        return t.texture ? &t : nullptr;
    }
    if (lru_.size() >= kTextCacheLimit) {
        Cached& old = lru_.back();
        // The map goes first: its key views the string inside this list entry, which pop_back()
        // destroys.
        texts_.erase(old.key);
        SDL_DestroyTexture(old.t.texture);
        lru_.pop_back();
    }
    ++rendered_;
    Text out;
    out.id = nextTextId_++;
    if (TTF_Font* f = font(px)) {
        SDL_Color col{c.r, c.g, c.b, c.a};
        SDL_Surface* surf = nullptr;
        if (s.find('\n') != std::string::npos) {
            TTF_SetFontWrappedAlign(f, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                       : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
            // A wrap width of 0 breaks lines only at the newlines in the text. The alignment set
            // above places the lines relative to each other and is thus part of the cache key.
            surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), col, 0);
        } else {
            surf = TTF_RenderUTF8_Blended(f, s.c_str(), col);
        }
        if (surf) {
            out.texture = SDL_CreateTextureFromSurface(r_, surf);
            out.w = surf->w;
            out.h = surf->h;
            SDL_FreeSurface(surf);
        }
    }
    lru_.push_front(Cached{s, {}, out});
    Cached& slot = lru_.front();
    // The key is made only once the string sits in its list node, where it no longer moves. A view
    // taken of s, or of a string moved afterwards, could be left dangling. The returned pointer
    // lasts until this entry is evicted.
    slot.key = TextKey{slot.text, px, c, align};
    texts_.emplace(slot.key, lru_.begin());
    return slot.t.texture ? &slot.t : nullptr;
}

const Renderer::Text* Renderer::shaped(const std::string& s, double size, Color c, Align align, double sx, double sy,
                                       TextSize& out) {
    out = {};
    if (s.empty() || fontPath_.empty()) return nullptr;
    const double ax = std::abs(sx), ay = std::abs(sy);
    const int px = static_cast<int>(std::lround(size * ay));
    // Also catches a zero vertical scale, which gives px 0, so the division by ay below is never
    // by zero.
    if (px < 1 || ax <= 0) return nullptr;
    const Text* txt = rendered(s, std::min(px, kMaxFontPx), c, align);
    if (!txt) return nullptr;
    // Drawn at the height's scale and stretched to the width's, as the stage is.
    out = {txt->w * (ax / ay), static_cast<double>(txt->h)};
    return txt;
}

Renderer::TextSize Renderer::measure(const std::string& s, double size, Align align, double sx, double sy) {
    TextSize out;
    // Measured in white, and colour is part of the cache key: a text drawn later in another colour
    // is rendered separately, though its size is the same.
    shaped(s, size, Color{255, 255, 255, 255}, align, sx, sy, out);
    return out;
}

void Renderer::text(const std::string& s, double size, Color c, Align align, bool middle, const Rect& box,
                    const Xform& t) {
    if (c.a == 0) return;
    TextSize drawn;
    const Text* txt = shaped(s, size, c, align, t.sx, t.sy, drawn);
    if (!txt) return;
    const double w = drawn.w, h = drawn.h;
    const SDL_FRect b = toOut(box, t.ox, t.oy, t.sx, t.sy);
    double x = b.x;
    // A text wider than its box sticks out equally on both sides: 70 wide in a box at 100 of width
    // 50 starts at 90.
    if (align == Align::Center) x = b.x + (b.w - w) / 2;
    else if (align == Align::Right) x = b.x + b.w - w;
    const double y = middle ? b.y + (b.h - h) / 2 : b.y;
    Step st = step(Step::Copy);
    st.dst = SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    st.texture = txt->texture;
    st.textId = txt->id;
    steps_.push_back(st);
}

bool Renderer::pushClip(const SDL_Rect& r) {
    SDL_Rect next = r;
    if (!clips_.empty()) {
        SDL_Rect cut{};
        // No overlap is stored as an explicit empty rectangle, so anything pushed on top of it is
        // empty too.
        if (!SDL_IntersectRect(&clips_.back(), &r, &cut)) cut = SDL_Rect{0, 0, 0, 0};
        next = cut;
    }
    clips_.push_back(next);
    return next.w > 0 && next.h > 0;
}

// Needs exactly one earlier pushClip(); popping an empty vector is undefined.
void Renderer::popClip() { clips_.pop_back(); }

// ------------------------------------------------------------------ screenshots

Screenshots::~Screenshots() { release(); }

void Screenshots::release() {
    // The order matters: the Renderer destroys textures that belong to sdl_, and sdl_ draws into
    // surface_, so each goes before what it relies on. The zeroed size makes the next write() set
    // everything up afresh.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    sdl_ = nullptr;
    surface_ = nullptr;
    w_ = h_ = 0;
}

std::string Screenshots::write(const Stage& stage, const std::string& pngPath) {
    const int w = static_cast<int>(std::lround(stage.width())), h = static_cast<int>(std::lround(stage.height()));
    if (w <= 0 || h <= 0) return "the stage has no size";
    if (w != w_ || h != h_) {
        release();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface_) return std::string("cannot make a picture: ") + SDL_GetError();
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdl_) {
            std::string err = std::string("cannot draw off screen: ") + SDL_GetError();
            release();
            return err;
        }
        renderer_ = std::make_unique<Renderer>(sdl_, fontPath_);
        // The size is recorded only once all three exist, so a failed attempt is started again on
        // the next call instead of being taken for ready.
        w_ = w;
        h_ = h;
    }
    renderer_->draw(stage, w, h);
    // SDL may hold drawing commands back in a batch; without the flush the surface could be saved
    // before they are carried out.
    SDL_RenderFlush(sdl_);
    if (IMG_SavePNG(surface_, pngPath.c_str()) != 0) return "cannot write " + pngPath + ": " + IMG_GetError();
    return "";
}

std::string writeScreenshot(const Stage& stage, const std::string& pngPath, const std::string& fontPath) {
    const int w = static_cast<int>(std::lround(stage.width())), h = static_cast<int>(std::lround(stage.height()));
    if (w <= 0 || h <= 0) return "the stage has no size";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_FreeSurface(surface);
        return std::string("cannot draw off screen: ") + SDL_GetError();
    }
    {
        // The inner scope ends the Renderer, and with it its textures, before
        // SDL_DestroyRenderer() below.
        Renderer renderer(r, fontPath);
        renderer.draw(stage, w, h);
        SDL_RenderFlush(r);
    }
    SDL_DestroyRenderer(r);
    std::string err;
    // The error is kept until the surface is freed, so both outcomes share the same clean-up.
    if (IMG_SavePNG(surface, pngPath.c_str()) != 0) err = "cannot write " + pngPath + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return err;
}

}  // namespace pf
