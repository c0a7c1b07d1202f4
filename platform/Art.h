#pragma once
// The art: a library of symbols read from JSON files (the format is in assets/README.md).
//
// A symbol is a timeline: frames numbered from 1, labels naming frames, plain graphics
// drawn on frame spans, and children placed on frame spans. A text-field symbol is a box
// whose text the game can set. The loader checks every reference and range and throws
// ArtError naming the file and the place (a JSON path such as /symbols/Clip1/children/3);
// so do the JSON library's own errors (bad syntax, a number too large for a double).
// Every frame number and count lies in 1..kMaxFrames, and symbols read inside one another
// (through extends, named children and symbols written in place alike) nest at most
// kMaxNesting deep.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pf {

inline constexpr int kMaxFrames = 50000;
inline constexpr int kMaxNesting = 64;

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    bool empty() const { return w <= 0 || h <= 0; }
    Rect united(const Rect& o) const;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

enum class Align { Left, Center, Right };

// One plain graphic: a rectangle (filled and/or outlined) and/or a text drawn in it.
struct Shape {
    Rect rect;
    std::optional<Color> fill;
    std::optional<Color> line;
    double lineWidth = 2;
    std::string text;  // drawn inside rect
    double textSize = 18;
    Color textColor{0, 0, 0, 255};
    Align align = Align::Center;
    bool hit = true;  // takes taps (false: decoration only)
    int from = 1, to = 1 << 30;  // frame span, inclusive
    bool toEnd = true;           // the span runs to the symbol's last frame
};

struct Symbol;

// A child placed on a frame span of its parent.
struct Placement {
    std::string name;
    const Symbol* symbol = nullptr;
    int from = 1, to = 1;  // frame span, inclusive
    bool toEnd = false;    // the span runs to the symbol's last frame ("all")
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    bool visible = true;
    std::optional<std::string> text;  // start text of a text field, overriding the symbol's
    std::string where;                // file and JSON path, for messages
};

struct TextStyle {
    double w = 100, h = 24;
    double size = 18;
    Color color{0, 0, 0, 255};
    std::optional<Color> background;
    Align align = Align::Left;
};

// A mask: what the clip's children show of themselves and where they take taps.
struct Mask {
    std::optional<Rect> rect;  // in the clip's own coordinates
    std::string child;         // or: the bounds of this child
    int from = 1, to = 1 << 30;
    bool toEnd = true;
};

struct FrameSound {
    int frame = 1;
    std::string name;
};

struct Symbol {
    std::string name;
    std::string file;  // where it was defined
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;  // in frame order
    std::vector<Shape> shapes;
    std::vector<Placement> children;  // in stacking order, bottom first
    std::vector<Mask> masks;
    std::vector<FrameSound> sounds;
    std::vector<int> stops;  // frames on which the timeline stops by itself
    bool autoplay = true;    // a new instance of a many-frame symbol plays
    std::optional<TextStyle> field;  // set: this symbol is a text field
    std::string text;                // a text field's start text
    // Filled by the clips on first use (Clip.cpp): per frame, what coming to it from the
    // frame before it changes, so that a frame advance that changes nothing costs nothing.
    mutable std::vector<std::uint8_t> steps;

    std::optional<int> frameOfLabel(const std::string& label) const;
    const Mask* maskAt(int frame) const;
};

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Art {
    double width = 800, height = 600;
    double fps = 24;
    std::string root;  // the root symbol's name
    std::map<std::string, std::unique_ptr<Symbol>> symbols;
    std::vector<std::string> sounds;  // library sound names (files in assets/sounds)
    std::string dir;                  // the folder the art was read from

    const Symbol* find(const std::string& name) const;
    const Symbol& get(const std::string& name) const;  // throws ArtError when missing
};

// What the game looks up in the art. The shell, the engine and each level declare the names
// they look up as needs, each a path of child names from the root symbol; checkArtNeeds
// refuses art that lacks any of them with one ArtError listing every need not met, each
// naming the symbol (and its file) where the path breaks and the missing child or label.
// A name placed several times (on different frames) meets a need if any of its placements
// does. The check reads the symbols only: it costs a few lookups per need.
struct ArtNeed {
    std::string path;     // child names from the root symbol, joined by '/' ("": the root)
    std::string label;    // the clip at the end of the path has this label ("": any)
    std::string onLabel;  // the last child is placed on the frame of this label of its parent
};
void checkArtNeeds(const Art& art, const std::vector<ArtNeed>& needs);

// Reads every *.json file of a folder (one library), or a single file.
std::shared_ptr<const Art> loadArt(const std::string& path);
// Reads several folders or files into one library. A symbol defined twice within one path is
// an error; a later path may replace the symbols of earlier ones (an overlay, as tests use to
// put a test level in place of a real one). The stage comes from the last path that gives it.
std::shared_ptr<const Art> loadArtPaths(const std::vector<std::string>& paths);
// Reads art from JSON texts: (file name, content) pairs, one library. Used by tests.
std::shared_ptr<const Art> loadArtFromStrings(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace pf
