#pragma once
// The art check: what a player meets on one screen, looked at as the window draws it.
//
// On the screen as it stands (the display list of a stage), it finds:
//  - covered:  a clip that takes taps (a tap or press listener, shown, mouse-enabled) whose tap
//              area is, at some point, taken by another clip (Cover.h) or drawn over by an
//              opaque fill of a clip above it, unless an allowed cover names the pair;
//  - banner:   a point where such a clip takes the tap inside the phone banner's rectangle;
//  - overflow: a text wider or taller than the box it is drawn in, or cut by a mask, by the
//              stage's edge or by its field's box (measured with the window's own renderer);
//  - hidden:   a text drawn over by an opaque fill that comes after it;
//  - contrast: a text whose colour has a contrast below 4.5:1 against the colour drawn behind
//              it at some point of it.
// Each offence names the clips (their paths, symbols and frames) or the text.

#include <functional>
#include <string>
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

struct Offence {
    std::string kind;  // covered, banner, overflow, hidden, contrast
    std::string what;  // the clips or the text, with symbols and frames
    std::string key;   // what without where on the screen: the same fault found again has the same key ("": what)
};

struct Options {
    std::vector<AllowedCover> allowed;
    bool banner = true;                     // the phone banner can show on this screen
    pf::Rect bannerRect{0, 0, pf::SimBannerAds::kBannerWidth, pf::SimBannerAds::kBannerHeight};  // the phone's, top-left
    double minContrast = 4.5;
    int grid = 24;                          // points per side looked at in a clip's visible part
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

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    pf::Renderer* renderer_ = nullptr;
};

std::vector<Offence> checkScreen(const pf::Stage& stage, Measurer& measure, const Options& options);

bool globMatch(const std::string& pattern, const std::string& path);
double contrast(pf::Color a, pf::Color b);

}  // namespace artcheck
