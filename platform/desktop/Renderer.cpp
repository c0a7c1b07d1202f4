#include "Renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace pf {

namespace {

constexpr std::size_t kTextCacheLimit = 512;
constexpr int kMaxFontPx = 400;
constexpr double kGutter = 2;  // a text field's inner margin, in its own units
const Color kGlow{255, 214, 40, 255};

SDL_FRect toOut(const Rect& r, double ox, double oy, double sx, double sy) {
    double x0 = ox + r.x * sx, x1 = ox + (r.x + r.w) * sx;
    double y0 = oy + r.y * sy, y1 = oy + (r.y + r.h) * sy;
    return SDL_FRect{static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                     static_cast<float>(std::abs(x1 - x0)), static_cast<float>(std::abs(y1 - y0))};
}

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
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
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
const std::string& defaultFont() {
    static const std::string path = findFont("DejaVu Sans");
    return path;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::string fontPath)
    : r_(renderer), fontPath_(fontPath.empty() ? defaultFont() : std::move(fontPath)) {
    if (TTF_Init() == 0) {
        ttf_ = true;
    } else {
        std::cerr << "escape: no text drawing (" << TTF_GetError() << ")\n";
        fontPath_.clear();
    }
    if (ttf_ && fontPath_.empty()) std::cerr << "escape: no font found; texts are not drawn\n";
}

Renderer::~Renderer() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

// ------------------------------------------------------------------ the frame

void Renderer::draw(const Stage& stage, int outW, int outH, const AdScreen* ads) {
    SDL_RenderSetClipRect(r_, nullptr);
    clips_.clear();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, 255, 255, 255, 255);
    SDL_RenderClear(r_);
    if (outW <= 0 || outH <= 0 || stage.width() <= 0 || stage.height() <= 0) return;
    stage_ = Xform{0, 0, outW / stage.width(), outH / stage.height()};
    if (auto root = stage.root()) drawClip(*root, stage_);
    if (ads) drawAds(*ads, stage);
    SDL_RenderSetClipRect(r_, nullptr);
    clips_.clear();
}

void Renderer::drawClip(const Clip& c, const Xform& p) {
    if (!c.visible) return;
    const Xform t{p.ox + c.x * p.sx, p.oy + c.y * p.sy, p.sx * c.scaleX, p.sy * c.scaleY};
    const int frame = c.currentFrame();
    for (const auto& s : c.symbol().shapes)
        if (frame >= s.from && frame <= s.to) drawShape(s, t);
    if (c.symbol().field) drawField(c, *c.symbol().field, t);

    if (!c.children().empty()) {
        bool masked = false, open = true;
        if (auto m = c.maskRect()) {
            masked = true;
            open = pushClip(toPixels(toOut(*m, t.ox, t.oy, t.sx, t.sy)));
        }
        if (open)
            for (const auto& child : c.children()) drawClip(*child, t);
        if (masked) popClip();
    }
    if (c.glow) drawGlow(c.boundsOnStage());
}

void Renderer::drawShape(const Shape& s, const Xform& t) {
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
        popClip();
        return;
    }
    const Rect inner{kGutter, kGutter, std::max(0.0, f.w - 2 * kGutter), std::max(0.0, f.h - 2 * kGutter)};
    text(c.text(), f.size, f.color, f.align, false, inner, t);
    popClip();
}

void Renderer::drawGlow(const Rect& b) {
    SDL_FRect box = toOut(b, stage_.ox, stage_.oy, stage_.sx, stage_.sy);
    SDL_Rect px = toPixels(box);
    const Uint8 alphas[] = {255, 200, 130, 60};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < 4; ++i) {
        SDL_Rect ring{px.x - 1 - i, px.y - 1 - i, px.w + 2 + 2 * i, px.h + 2 + 2 * i};
        SDL_SetRenderDrawColor(r_, kGlow.r, kGlow.g, kGlow.b, alphas[i]);
        SDL_RenderDrawRect(r_, &ring);
    }
}

void Renderer::drawAds(const AdScreen& ads, const Stage& stage) {
    const Rect whole{0, 0, stage.width(), stage.height()};
    if (ads.banner) {
        fill(*ads.banner, stage_, Color{48, 48, 56, 255});
        outline(*ads.banner, 1, stage_, Color{200, 200, 200, 255});
        text("Test ad", 18, Color{255, 255, 255, 255}, Align::Center, true, *ads.banner, stage_);
    }
    if (ads.interstitial || ads.video) {
        const bool video = ads.video;
        fill(whole, stage_, video ? Color{0, 0, 0, 255} : Color{24, 28, 72, 240});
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
    SDL_FRect f = toOut(local, t.ox, t.oy, t.sx, t.sy);
    // Opaque fills need no blending (much faster in the software renderer).
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r_, &f);
}

void Renderer::outline(const Rect& r, double lw, const Xform& t, Color c) {
    if (c.a == 0 || lw <= 0) return;
    // The line is centred on the rectangle's edge; at least one pixel wide on the output.
    const double hx = std::max(lw, 1.0 / std::max(1e-9, std::abs(t.sx))) / 2;
    const double hy = std::max(lw, 1.0 / std::max(1e-9, std::abs(t.sy))) / 2;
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
        std::cerr << "escape: cannot open font " << fontPath_ << ": " << TTF_GetError() << "\n";
        warned_ = true;
    }
    fonts_[px] = f;
    return f;
}

const Renderer::Text* Renderer::rendered(const std::string& s, int px, Color c, Align align) {
    std::string key = s;
    key += '\x1f';
    key += std::to_string(px) + ':' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b) +
           ',' + std::to_string(c.a) + ':' + std::to_string(static_cast<int>(align));
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second.texture ? &it->second : nullptr;

    if (texts_.size() >= kTextCacheLimit) {
        for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
        texts_.clear();
    }
    Text out;
    if (TTF_Font* f = font(px)) {
        SDL_Color col{c.r, c.g, c.b, c.a};
        SDL_Surface* surf = nullptr;
        if (s.find('\n') != std::string::npos) {
            TTF_SetFontWrappedAlign(f, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                       : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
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
    auto& slot = texts_[key];
    slot = out;
    return slot.texture ? &slot : nullptr;
}

void Renderer::text(const std::string& s, double size, Color c, Align align, bool middle, const Rect& box,
                    const Xform& t) {
    if (s.empty() || fontPath_.empty() || c.a == 0) return;
    const double ax = std::abs(t.sx), ay = std::abs(t.sy);
    const int px = static_cast<int>(std::lround(size * ay));
    if (px < 1 || ax <= 0) return;
    const Text* txt = rendered(s, std::min(px, kMaxFontPx), c, align);
    if (!txt) return;
    // Drawn at the height's scale and stretched to the width's, as the stage is.
    const double w = txt->w * (ax / ay), h = txt->h;
    const SDL_FRect b = toOut(box, t.ox, t.oy, t.sx, t.sy);
    double x = b.x;
    if (align == Align::Center) x = b.x + (b.w - w) / 2;
    else if (align == Align::Right) x = b.x + b.w - w;
    const double y = middle ? b.y + (b.h - h) / 2 : b.y;
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(r_, txt->texture, nullptr, &dst);
}

bool Renderer::pushClip(const SDL_Rect& r) {
    SDL_Rect next = r;
    if (!clips_.empty()) {
        SDL_Rect cut{};
        if (!SDL_IntersectRect(&clips_.back(), &r, &cut)) cut = SDL_Rect{0, 0, 0, 0};
        next = cut;
    }
    clips_.push_back(next);
    if (next.w <= 0 || next.h <= 0) return false;
    SDL_RenderSetClipRect(r_, &next);
    return true;
}

void Renderer::popClip() {
    clips_.pop_back();
    // Find the innermost clip that still holds something; an empty one draws nothing anyway.
    if (clips_.empty()) SDL_RenderSetClipRect(r_, nullptr);
    else if (clips_.back().w > 0 && clips_.back().h > 0) SDL_RenderSetClipRect(r_, &clips_.back());
}

// ------------------------------------------------------------------ screenshots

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
        Renderer renderer(r, fontPath);
        renderer.draw(stage, w, h);
        SDL_RenderFlush(r);
    }
    SDL_DestroyRenderer(r);
    std::string err;
    if (IMG_SavePNG(surface, pngPath.c_str()) != 0) err = "cannot write " + pngPath + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return err;
}

}  // namespace pf
