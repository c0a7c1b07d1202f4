#pragma once
// The art check: what a player meets on one screen, looked at as the window draws it.
//
// A text's ink box is the box of the pixels its letters colour, as the window's font draws
// them at the text's size and scale (Measurer::ink): the whole of what a player reads, from the
// top of its tallest letter to the foot of its lowest, and from its first letter to its last.
//
// On the screen as it stands (the display list of a stage), it finds:
//  - covered:  a clip that takes taps (a tap or press listener, shown, mouse-enabled) whose tap
//              area is, at some point, taken by another clip (Cover.h) or drawn over by an
//              opaque fill of a clip above it, unless an allowed cover names the pair;
//  - banner:   a point where such a clip takes the tap inside the phone banner's rectangle;
//  - overflow: a text wider or taller than the box it is drawn in, or cut by a mask, by the
//              stage's edge or by its field's box (measured with the window's own renderer);
//  - hidden:   a text that an opaque drawing coming after it (a fill, an outline's line) meets
//              anywhere on its ink box: "drawn over" when it reaches the middle of the ink,
//              "touched" when only its edge; one line for each text and each clip drawing on it;
//  - text over text: a text whose ink box meets the ink box of a text drawn after it;
//              neither is told when an allowed cover lies between them (a close-up's caption over
//              its room's), and a text that an allowed cover hides at its middle is out of sight;
//  - outside:  a thing drawn outside the frame it stands in. Each fill and text that a clip
//              draws stands in the topmost panel (a filled rectangle, not an outline's line)
//              drawn before it by its own clip that holds the shape's top-left corner, or else
//              in the topmost panel of the nearest ancestor that holds the clip's origin; where
//              it reaches past that panel by more than kFrameSlack, the clip (its fills taken
//              together, each text on its own) is told with the panel and by how much. A text
//              already told as overflow is not told again;
//  - too small: a text whose drawn size (its font size times the height of every scale on the
//              way to the stage) is under kMinTextPx. At the window's first size, the stage's own
//              800 x 600, one stage unit is one pixel; the window's font (DejaVu Sans) at 11 px
//              has lowercase letters 6 px high, the least at which a, e and s keep their bowls
//              open and c and e stay apart; at 10 px they are 5 px high and run together;
//  - contrast: a text whose colour has a contrast below 4.5:1 against the colour drawn behind
//              it at some point of it.
// A passing frame of an animation (Options::passing: a scene, a pop-up or a dialog on its way
// between two rests) is looked at for hidden and text over text alone; the other rules judge a
// screen at rest. Each offence names the clips (their paths, symbols and frames) or the text,
// and the art file that draws it.

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Clip.h"
#include "Renderer.h"
#include "SimAds.h"
#include "Stage.h"

namespace artcheck {

// A cover that is the point of the screen (an open close-up over its room, a dialog over what
// lies under it). by and covered are patterns of clip paths: '*' stands for any run of
// characters within one name, '**' for any run of names. The pair is allowed when an ancestor
// (or the clip itself) of the covering clip matches `by`, the covered clip (or an ancestor)
// matches `covered` and does not lie inside that covering ancestor. wholly: only when the
// covered clip takes no tap anywhere, so that the player cannot mistake one for the other.
struct AllowedCover {
    std::string by;
    std::string covered;
    bool wholly = false;
    std::string why;
};

inline constexpr double kMinTextPx = 11;
inline constexpr double kFrameSlack = 1;  // stage units a thing may reach past its frame

struct Offence {
    std::string kind;  // covered, banner, overflow, hidden, text over text, outside, too small, contrast
    std::string what;  // the clips or the text, with symbols and frames
    std::string key;   // what without where on the screen and which frame: the same fault found again has the same key ("": what)
    std::string file;  // the art file of the symbol that draws the thing told first ("" when none)
};

struct Options {
    std::vector<AllowedCover> allowed;
    bool banner = true;                     // the phone banner can show on this screen
    pf::Rect bannerRect{0, 0, pf::SimBannerAds::kBannerWidth, pf::SimBannerAds::kBannerHeight};  // the phone's, top-left
    double minContrast = 4.5;
    int grid = 24;                          // points per side looked at in a clip's visible part
    bool passing = false;                   // a passing frame: only hidden and text over text
    std::function<void(const AllowedCover&)> used;  // told of each allowed cover that lets a pair pass
};

// Measures texts with the window's renderer, drawing off screen.
class Measurer {
public:
    Measurer();
    ~Measurer();
    Measurer(const Measurer&) = delete;
    Measurer& operator=(const Measurer&) = delete;
    pf::Renderer& renderer() { return *renderer_; }
    bool hasFont() const { return renderer_ && renderer_->hasFont(); }
    // The ink box of a text drawn as measure() draws it, within the drawn rectangle (its origin
    // the rectangle's top-left, in output pixels); empty when no pixel is coloured.
    pf::Rect ink(const std::string& s, double size, pf::Align align, double sx, double sy);

private:
    struct InkKey {
        std::string text;
        int px;
        pf::Align align;
        bool operator<(const InkKey& o) const {
            return std::tie(text, px, align) < std::tie(o.text, o.px, o.align);
        }
    };
    std::map<InkKey, pf::Rect> inks_;  // in the font's pixels, before the width's stretch
    std::map<int, TTF_Font*> fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    pf::Renderer* renderer_ = nullptr;
};

std::vector<Offence> checkScreen(const pf::Stage& stage, Measurer& measure, const Options& options);

bool globMatch(const std::string& pattern, const std::string& path);
double contrast(pf::Color a, pf::Color b);

}  // namespace artcheck
