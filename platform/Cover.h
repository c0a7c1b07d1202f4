#pragma once
// What covers what on the stage: where a player can really tap a clip, and what takes the
// tap in its place where something lies over it.
//
// THE RULES
//  1. A clip's visible part is its box on the stage (Clip rule 16) cut by the stage and by
//     the masks of its ancestors; it is empty when the clip is hidden or not on the stage.
//  2. A clip's tap area is the set of points of its visible part where the clip or one of its
//     descendants would take a press if nothing else were drawn (Stage::hitTestWithin).
//  3. A point reaches a clip when the stage's hit test there gives the clip, one of its
//     descendants, or an ancestor that takes its children's presses for them (mouseChildren
//     false) while the point lies in the clip's tap area.
//  4. A point of the tap area that does not reach the clip is covered; what covers it is the
//     clip that the stage's hit test gives there (none: nothing takes the press there).
//  5. The points looked at are the centre of the visible part, then a grid over the part of
//     at most kGrid x kGrid points (or a grid given), at least one stage unit apart; tapPoint
//     takes the one nearest to the centre that reaches the clip.

#include <string>
#include <vector>

#include "Clip.h"
#include "Stage.h"

namespace pf {

constexpr int kGrid = 48;

Rect visiblePart(const Clip& clip, const Stage& stage);
// The same part, whether the clip is shown or hidden.
Rect partOnStage(const Clip& clip, const Stage& stage);
// The points of the visible part that rule 5 looks at, the centre first, then by distance
// from the centre.
std::vector<Point> samplePoints(const Rect& part, int grid = kGrid);
bool inTapArea(const Clip& clip, const Stage& stage, Point p);
bool reaches(const Clip& clip, const Stage& stage, Point p);

// One clip that covers part of another's tap area.
struct Cover {
    ClipPtr by;      // the clip that takes the press there; null: nothing does
    int points = 0;  // how many points of the grid it takes
    Point at;        // one of them
};

struct TapPoint {
    bool found = false;
    Point at;                   // found: the point nearest to the centre that reaches the clip
    bool hasTapArea = false;    // some point of the visible part is in the clip's tap area
    std::vector<Cover> covers;  // what covers the tap area, the largest first
};

TapPoint tapPoint(const Clip& clip, const Stage& stage, int grid = kGrid);
// "HomeMc/hmeYesBtn (12 points)" and the like, for messages.
std::string describeCovers(const std::vector<Cover>& covers);

}  // namespace pf
