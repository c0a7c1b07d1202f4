/*
 * Builds a small stage with faked services, so that tests can run clips and scripts without the
 * real game. The art is JSON text compiled into the program, parsed on first use and then shared
 * by every World. Each World has its own fakes, stage and root clip, so what one test changes does
 * not reach another.
 */
#pragma once
// A small art library for the platform's tests.

#include <memory>
#include <string>

#include "Art.h"
#include "Fakes.h"
#include "Stage.h"

namespace fixture {

// Tests rely on these exact numbers, so a change here shifts their expected values. Positions are
// relative to the parent, frame spans include both ends, and at 10 fps a frame lasts 100 ms.
inline const char* kArt = R"JSON({
  "stage": {"width": 800, "height": 600, "fps": 10, "root": "Root"},
  "sounds": ["Button", "Door"],
  "symbols": {
    "Box": {"draw": [{"rect": [0, 0, 100, 50], "fill": "#88f"}]},
    "Anim": {"frames": 4, "labels": {"a1": 1, "a3": 3}, "sounds": {"2": "Door"},
             "draw": [{"rect": [0, 0, 40, 40], "fill": "#f00"}]},
    "Once": {"frames": 3, "stops": [3], "draw": [{"rect": [0, 0, 10, 10], "fill": "#0f0"}]},
    "Still": {"frames": 3, "autoplay": false},
    "Root": {
      "frames": 5,
      "labels": {"a1": 1, "a2": 2, "a4": 4},
      "children": [
        {"name": "back", "symbol": "Box", "at": [0, 0], "scale": [8, 12], "frames": "all"},
        {"name": "first", "symbol": "Box", "at": [10, 10], "frames": [1, 2]},
        {"name": "anim", "symbol": "Anim", "at": [300, 300], "frames": [1, 3]},
        {"name": "slide", "symbol": "Box", "at": [0, 400], "frames": [1, 1]},
        {"name": "slide", "symbol": "Box", "at": [200, 400], "frames": [2, 3]},
        {"name": "panel", "frames": [2, 5], "at": [400, 0],
         "draw": [{"rect": [0, 0, 200, 200], "fill": "#ccc"}],
         "children": [
           {"name": "btn", "symbol": "Box", "at": [10, 10]},
           {"name": "cover", "symbol": "Box", "at": [10, 10], "hidden": true},
           {"name": "txt", "field": {"w": 80, "h": 20, "size": 12}, "text": "0", "at": [10, 100]}
         ]},
        {"name": "strip", "at": [100, 500], "mask": [0, 0, 100, 60],
         "children": [
           {"name": "item1", "symbol": "Box", "at": [0, 0]},
           {"name": "item2", "symbol": "Box", "at": [150, 0]}
         ]},
        {"name": "top", "symbol": "Box", "at": [0, 0], "frames": [5, 5]}
      ]
    }
  }
})JSON";

inline std::shared_ptr<const pf::Art> art() {
    // The static is set on the first call only. Sharing it is possible because the art is const.
    static auto a = pf::loadArtFromStrings({{"fixture.json", kArt}});
    return a;
}

// The order of the members is the order of construction and must stay: services come from fakes,
// the stage takes a pointer to services, and the root is made by the stage. Destruction runs the
// other way, so the stage goes before what it points to.
struct World {
    pf::FakeServices fakes;
    pf::Services services = fakes.services();
    pf::Stage stage{art(), &services};
    pf::ClipPtr root = stage.createRoot();
};

}  // namespace fixture
