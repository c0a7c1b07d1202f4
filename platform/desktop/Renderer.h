#pragma once
// Drawing the stage with SDL2 and SDL2_ttf.
//
// The stage is stretched over the whole output in both directions (exact fit, no kept
// proportions), from the top-left. Each clip draws, in its place and scale: its shapes of
// the current frame (fill, outline, text), then its text field (background and text), then
// its children, which its mask (if any) cuts; a glowing clip then gets a bright ring around
// its box on the stage. Hidden clips and everything in them are skipped.
//
// The font is a file given by path, or found through fontconfig ("DejaVu Sans"); one TTF
// font is kept per pixel size and rendered texts are kept until the cache fills.

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "Clip.h"
#include "SimAds.h"
#include "Stage.h"

typedef struct _TTF_Font TTF_Font;

namespace pf {

// The file of the font that fontconfig chooses for a family; "" when none is found.
std::string findFont(const std::string& family = "DejaVu Sans");

class Renderer {
public:
    // fontPath empty: findFont(). Without a font, texts are left out (said once on stderr).
    explicit Renderer(SDL_Renderer* renderer, std::string fontPath = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the whole stage over outW x outH pixels, then what the ads cover.
    void draw(const Stage& stage, int outW, int outH, const AdScreen* ads = nullptr);
    const std::string& fontPath() const { return fontPath_; }
    bool hasFont() const { return !fontPath_.empty(); }

private:
    struct Xform {
        double ox = 0, oy = 0, sx = 1, sy = 1;
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    void drawClip(const Clip& clip, const Xform& parent);
    void drawShape(const Shape& s, const Xform& t);
    void drawField(const Clip& clip, const TextStyle& f, const Xform& t);
    void drawGlow(const Rect& onStage);
    void drawAds(const AdScreen& ads, const Stage& stage);
    void fill(const Rect& local, const Xform& t, Color c);
    void outline(const Rect& local, double lineWidth, const Xform& t, Color c);
    void text(const std::string& s, double size, Color c, Align align, bool middle, const Rect& box, const Xform& t);
    TTF_Font* font(int px);
    const Text* rendered(const std::string& s, int px, Color c, Align align);
    // Narrows the clip rectangle; false when nothing is left to draw in.
    bool pushClip(const SDL_Rect& r);
    void popClip();

    SDL_Renderer* r_;
    std::string fontPath_;
    bool ttf_ = false;
    bool warned_ = false;
    Xform stage_;  // stage units to output pixels
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, Text> texts_;
    std::vector<SDL_Rect> clips_;
};

// Draws the stage at its own size into an off-screen picture and writes it as PNG.
// Needs no display. Returns "" or what went wrong.
std::string writeScreenshot(const Stage& stage, const std::string& pngPath, const std::string& fontPath = {});

}  // namespace pf
