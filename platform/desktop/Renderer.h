#pragma once
// Drawing the stage with SDL2 and SDL2_ttf.
//
// The stage is stretched over the whole output in both directions (exact fit, no kept
// proportions), from the top-left. Each clip draws, in its place and scale: its shapes of
// the current frame (fill, outline, text), then its text field (background and text), then
// its children, which its mask (if any) cuts; a glowing clip then gets a bright ring around
// its box on the stage. Hidden clips and everything in them are skipped.
//
// A frame is first written down as a list of drawing steps (fills, text copies, rings, each
// with the clip rectangle it is cut by), then played onto the output. drawChanged() compares
// the new list with the one drawn before and plays again only the rectangles where the two
// differ, onto a target that still holds the frame before (the window's own picture); a step
// that is the same in both lists, in the same order, gives the same pixels. Where more than
// kFullShare of the output changed, or its size did, the whole frame is drawn. changed()
// gives the rectangles the last draw drew: the whole output, those drawn again, or none.
//
// The font is a file given by path, or found through fontconfig ("DejaVu Sans"); one TTF
// font is kept per pixel size. Rendered texts are kept, looked up without building a key,
// and once the cache is full the least recently used one makes room for the next.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // Draws again only what changed since the last draw() or drawChanged() (see above);
    // the target must still hold that frame, without ads. Returns what it drew.
    struct Redrawn {
        bool whole = false;
        int rects = 0;
        long long pixels = 0;
    };
    Redrawn drawChanged(const Stage& stage, int outW, int outH);
    const std::vector<SDL_Rect>& changed() const { return damage_; }
    // What the ads cover, over whatever the target holds (only inside `area` when given).
    void drawAds(const AdScreen& ads, const Stage& stage, int outW, int outH, const SDL_Rect* area = nullptr);
    static constexpr double kFullShare = 0.5;
    const std::string& fontPath() const { return fontPath_; }
    bool hasFont() const { return !fontPath_.empty(); }
    // Rendered texts kept, and how many were rendered since the renderer was made.
    std::size_t cachedTexts() const { return lru_.size(); }
    std::size_t textsRendered() const { return rendered_; }
    static constexpr std::size_t kTextCacheLimit = 512;

    // The size in output pixels at which draw() puts a text of this size and alignment on a
    // clip scaled by (sx, sy) to the output: the same font, rendering and stretching as a
    // drawn text. {0, 0} when no text would be drawn.
    struct TextSize {
        double w = 0, h = 0;
    };
    TextSize measure(const std::string& s, double size, Align align = Align::Left, double sx = 1, double sy = 1);

private:
    struct Xform {
        double ox = 0, oy = 0, sx = 1, sy = 1;
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t id = 0;  // one for each text rendered: equal ids draw the same
    };
    // One drawing step of a frame.
    struct Step {
        enum Kind : std::uint8_t { Fill, Copy, Ring } kind = Fill;
        bool clipped = false;
        SDL_FRect dst{};   // Fill, Copy: where; Ring: the ring's rectangle (whole pixels)
        SDL_Rect clip{};   // when clipped
        Color color;       // Fill, Ring
        std::uint64_t textId = 0;
        SDL_Texture* texture = nullptr;  // Copy
        bool operator==(const Step& o) const;
    };
    // What a rendered text depends on; the text is a view into the cache's own copy.
    struct TextKey {
        std::string_view text;
        int px = 0;
        Color color;
        Align align = Align::Left;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& k) const noexcept;
    };
    struct Cached {
        std::string text;
        TextKey key;  // its text views `text`
        Text t;
    };

    void build(const Stage& stage, int outW, int outH);  // the steps of the frame into steps_
    void play(const std::vector<Step>& steps, const SDL_Rect& area);
    static SDL_Rect reach(const Step& s);  // the pixels a step may touch
    void drawClip(const Clip& clip, const Xform& parent);
    void drawShape(const Shape& s, const Xform& t);
    void drawField(const Clip& clip, const TextStyle& f, const Xform& t);
    void drawGlow(const Rect& onStage);
    void adSteps(const AdScreen& ads, const Stage& stage);
    Step step(Step::Kind kind) const;  // a step cut by the clip rectangle in force
    void fill(const Rect& local, const Xform& t, Color c);
    void outline(const Rect& local, double lineWidth, const Xform& t, Color c);
    void text(const std::string& s, double size, Color c, Align align, bool middle, const Rect& box, const Xform& t);
    TTF_Font* font(int px);
    // The rendered text for a size on a clip scaled by (sx, sy), and its size on the output.
    const Text* shaped(const std::string& s, double size, Color c, Align align, double sx, double sy, TextSize& out);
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
    std::list<Cached> lru_;  // the most recently used first
    std::unordered_map<TextKey, std::list<Cached>::iterator, TextKeyHash> texts_;
    std::size_t rendered_ = 0;
    std::vector<SDL_Rect> clips_;
    std::vector<Step> steps_, drawn_;  // this frame's steps, and those on the target now
    std::vector<SDL_Rect> damage_;
    int drawnW_ = -1, drawnH_ = -1;
    std::uint64_t nextTextId_ = 1;
};

// Draws the stage at its own size into an off-screen picture and writes it as PNG.
// Needs no display. Returns "" or what went wrong.
std::string writeScreenshot(const Stage& stage, const std::string& pngPath, const std::string& fontPath = {});

// The same, for many pictures: one off-screen picture, renderer and text cache are kept
// from one to the next (made again only when the stage's size changes).
class Screenshots {
public:
    explicit Screenshots(std::string fontPath = {}) : fontPath_(std::move(fontPath)) {}
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;
    std::string write(const Stage& stage, const std::string& pngPath);
    const Renderer* renderer() const { return renderer_.get(); }

private:
    void release();
    std::string fontPath_;
    int w_ = 0, h_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace pf
