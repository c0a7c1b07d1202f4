#pragma once
// What the root clip asks of a live level object, and the factory that makes one.

#include <functional>
#include <memory>

#include "Clip.h"

class LevelHost;

class LevelObject {
public:
    virtual ~LevelObject() = default;
    // Saves the level's progress into its store and flushes it once.
    virtual void SAVE_FUN() = 0;
    // Stops the run: both intervals, the drag handlers, the inventory's presses, all sounds.
    virtual void REMOVE_LIST() = 0;
    // Shows the level's final page.
    virtual void FINAL_PAGE_FUN() = 0;
    // The root has emptied the object's slot: from now on nothing of the object acts.
    // Cancels at once every interval, time-out, tween, per-frame and network listener it
    // holds. The object itself is destroyed later, never under its own running handler.
    virtual void detach() = 0;
};

// Creates the level object of level `level` (1..4) for its stage clip `MainGameMc<level>`.
using LevelFactory =
    std::function<std::shared_ptr<LevelObject>(LevelHost& host, int level, const pf::ClipPtr& stageClip)>;
