/*
 * Finds where a clip can be tapped and what takes the press elsewhere. tapPoint() drives it: the
 * clip's box is cut to its visible part, sampled from the centre outward, and each point is put to
 * the stage's hit tests until one reaches the clip. Points that fail are tallied by the clip that
 * takes them, for describeCovers() to print.
 */
#include "Cover.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pf {

namespace {

Rect cut(const Rect& a, const Rect& b) {
    double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes that do not meet give a negative extent, held at zero: 0..10 with 20..30 gives width
    // 0.
    return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

bool within(const Clip& c, const Clip& ancestor) {
    for (const Clip* p = &c; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

Rect visiblePart(const Clip& clip, const Stage& stage) {
    return clip.shownOnStage() ? partOnStage(clip, stage) : Rect{};
}

Rect partOnStage(const Clip& clip, const Stage& stage) {
    Rect r = cut(clip.boundsOnStage(), Rect{0, 0, stage.width(), stage.height()});
    for (const Clip* p = clip.parent(); p; p = p->parent()) {
        if (auto m = p->maskRect()) {
            // The mask is in the ancestor's own coordinates, so both corners are mapped to the
            // stage before cutting.
            Point a = p->localToGlobal({m->x, m->y});
            Point b = p->localToGlobal({m->x + m->w, m->y + m->h});
            r = cut(r, Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
    }
    return r.empty() ? Rect{} : r;
}

std::vector<Point> samplePoints(const Rect& part, int gridSide) {
    std::vector<Point> out;
    if (part.empty()) return out;
    const Point centre{part.x + part.w / 2, part.y + part.h / 2};
    out.push_back(centre);
    // A part 5.2 wide asks for 6 columns and one 100 wide for gridSide; a gridSide below 1 counts
    // as 1.
    const int nx = std::clamp(static_cast<int>(std::ceil(part.w)), 1, std::max(1, gridSide));
    const int ny = std::clamp(static_cast<int>(std::ceil(part.h)), 1, std::max(1, gridSide));
    std::vector<Point> grid;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            grid.push_back({part.x + (i + 0.5) * part.w / nx, part.y + (j + 0.5) * part.h / ny});
    auto d2 = [&](const Point& p) { return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y); };
    // Stable, so points equally far from the centre keep their row order and the result is
    // repeatable.
    std::stable_sort(grid.begin(), grid.end(), [&](const Point& a, const Point& b) { return d2(a) < d2(b); });
    out.insert(out.end(), grid.begin(), grid.end());
    return out;
}

bool inTapArea(const Clip& clip, const Stage& stage, Point p) {
    return stage.hitTestWithin(clip, p.x, p.y) != nullptr;
}

bool reaches(const Clip& clip, const Stage& stage, Point p) {
    ClipPtr h = stage.hitTest(p.x, p.y);
    if (!h) return false;
    // The clip counts as within itself, so a direct hit passes here too.
    if (within(*h, clip)) return true;
    // An ancestor that takes its children's presses stands in for them.
    return !h->mouseChildren && within(clip, *h) && inTapArea(clip, stage, p);
}

namespace {

void addCover(std::vector<Cover>& covers, const ClipPtr& by, Point p) {
    // A null clip is grouped like any other, and the stored point stays the first one seen.
    for (auto& c : covers)
        if (c.by == by) {
            ++c.points;
            return;
        }
    covers.push_back({by, 1, p});
}

void sortCovers(std::vector<Cover>& covers) {
    std::stable_sort(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) { return a.points > b.points; });
}

}  // namespace

TapPoint tapPoint(const Clip& clip, const Stage& stage, int grid) {
    TapPoint out;
    for (const Point& p : samplePoints(visiblePart(clip, stage), grid)) {
        if (!inTapArea(clip, stage, p)) continue;
        out.hasTapArea = true;
        // Samples come nearest first, so the first that reaches is the answer, and covers gathered
        // on the way are dropped.
        if (reaches(clip, stage, p)) {
            out.found = true;
            out.at = p;
            out.covers.clear();
            return out;
        }
        addCover(out.covers, stage.hitTest(p.x, p.y), p);
    }
    sortCovers(out.covers);
    return out;
}

std::string describeCovers(const std::vector<Cover>& covers) {
    std::string out;
    for (const auto& c : covers) {
        if (!out.empty()) out += ", ";
        out += (c.by ? c.by->path() : std::string("nothing that takes a press")) + " (" + std::to_string(c.points) +
               (c.points == 1 ? " point)" : " points)");
    }
    return out;
}

}  // namespace pf
