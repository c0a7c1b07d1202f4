#pragma once
// The small puzzles that several zooms share, each driven by its zoom's data. A zoom holds
// its puzzle's data as a constant and calls these parts from its handlers (RoomKit.h shows a
// whole dial zoom); no part keeps state that is saved: each puzzle is dealt afresh whenever
// its close-up opens, and a solved one is known by its zoom's hit flag alone.
//
// THE RULES
//  1. Data is one-based, as the clips are numbered: entry i of a table belongs to the clip
//     <prefix>i, entry 0 is unused.
//  2. A dial: wheels <wheel>1 .. <wheel>N. A tap turns a wheel one frame on; past the last
//     frame of its turn (or of the wheel) it comes round to frame 1. The dial is right when
//     every wheel shows its frame of the code; a wheel missing counts as wrong. A board of
//     switches is a dial whose turn is two frames (off, on).
//  3. An order puzzle: buttons c1 .. cN pressed in a set order. Every attempt is as many
//     presses as the order is long and is judged only at its end; a wrong attempt puts every
//     button back up and starts afresh. A press counts as right only while the clue is seen.
//     A flashing button holds input while it is lit.
//  4. A tile swap: tiles <tile>1 .. <tile>N dealt on their frames; a tap picks a tile, a tap
//     on one of its two neighbours slides both into each other's places (input off
//     meanwhile) and swaps their pictures; a tap on any other tile lets the pick go. Right
//     when every tile shows its frame of the solution.
//  5. Arming numbers each element (num = i) and puts it on frame 1 (a tile: on its dealt
//     frame); disarming is null-safe.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Clip.h"
#include "LevelEngine.h"

namespace puzzle {

using TapFn = std::function<void(const pf::MouseEvent&)>;

// ============================================================================ dials and switch boards
struct Dial {
    std::vector<int> code;  // one-based: the frame wheel i must show (slot 0 unused)
    int turn = 0;           // frames in one turn; 0: every frame of the wheel
    std::string wheel = "c";
    // Once the dial is right (RoomKit::turnDial): its wheels are disarmed, unless staysArmed;
    // input comes back at the scene's resting label, or, with freesInput, as soon as the
    // scene plays on.
    bool staysArmed = false;
    bool freesInput = false;
    int wheels() const { return static_cast<int>(code.size()) - 1; }
};

// Every wheel back on frame 1, numbered (num = i) and armed under key.
void arm(LevelEngine& E, const pf::ClipPtr& scene, const Dial& dial, const std::string& key, TapFn fn);
void disarm(LevelEngine& E, const pf::ClipPtr& scene, const Dial& dial, const std::string& key);
// One frame on, coming round to frame 1 past the end of the turn. Null: nothing.
void turn(const pf::ClipPtr& wheel, const Dial& dial);
// Every wheel on its frame of the code (false for a null scene or a wheel missing).
bool solved(const pf::ClipPtr& scene, const Dial& dial);

// ============================================================================ order puzzles
struct Order {
    std::vector<int> order;  // one-based: the button of each press of an attempt (slot 0 unused)
    int buttons = 0;         // c1 .. c<buttons>
    // true: a press lights the button for flashMs with input off, then it comes back up;
    // false: a pressed button stays down until the attempt ends.
    bool flash = false;
    double flashMs = 300;
    // true: a press on a button still lit counts too (a flashing button only).
    bool countsWhileLit = false;
    int presses() const { return static_cast<int>(order.size()) - 1; }
};

struct OrderCount {
    int clicks = 0;   // presses of the attempt so far
    int matches = 0;  // of them, the presses at their place in the order (while the clue counted)
};

enum class Press { Going, Solved, Wrong };

// Every button up, numbered and armed under key; the count starts afresh.
void arm(LevelEngine& E, const pf::ClipPtr& scene, const Order& order, OrderCount& count, const std::string& key,
         TapFn fn);
void disarm(LevelEngine& E, const pf::ClipPtr& scene, const Order& order, const std::string& key);
// One press of button. clueSeen: the press may count as right. Solved: the buttons are
// disarmed. Wrong: every button up, the count afresh.
Press press(LevelEngine& E, const pf::ClipPtr& scene, const pf::ClipPtr& button, const Order& order,
            OrderCount& count, bool clueSeen, const std::string& key);

// ============================================================================ tile swaps
struct Swap {
    std::vector<int> dealt;                        // one-based: each tile's frame when dealt
    std::vector<std::pair<int, int>> neighbours;   // one-based: each tile's two neighbours
    std::vector<int> solution;                     // one-based: each tile's frame when right
    double slideSeconds = 0.4;
    double letGoMs = 50;  // input off this long when a pick is let go
    std::string tile = "m";
    int tiles() const { return static_cast<int>(dealt.size()) - 1; }
};

// A swap under way (never saved; dealt afresh each time the tiles are shown).
class TileSwap {
public:
    TileSwap(LevelEngine& E, const Swap& data, std::string key);

    // The tiles on their dealt frames at their places, unlit, armed with fn; no pick.
    void deal(const pf::ClipPtr& scene, TapFn fn);
    // A tap on tile. afterSwap runs once both slides of a swap have ended (input on again),
    // or at once for a tap that lets the pick go when checkOnLetGo is set.
    void tap(const pf::ClipPtr& tile, const std::function<void()>& afterSwap, bool checkOnLetGo = false);
    bool solved(const pf::ClipPtr& scene) const;
    void disarm(const pf::ClipPtr& scene);
    void clear();

    pf::ClipPtr picked;   // the tile picked first
    pf::ClipPtr tapped;   // the tile just tapped
    pf::ClipPtr partner;  // the neighbour it swaps with
    int slidesEnded = 0;  // slides of the current swap that have ended
    int lit = 0;          // 1 after the first tap of a pair, 2 after the second
    int pickedFrame = 0;  // the two tiles' pictures when their swap began
    int partnerFrame = 0;

private:
    void slide(const pf::ClipPtr& tile, double x, double y, std::function<void()> afterSwap);
    void slideEnded(const std::function<void()>& afterSwap);

    LevelEngine& E_;
    const Swap& data_;
    std::string key_;
};

}  // namespace puzzle
