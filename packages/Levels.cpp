// The level factory: the class that plays each of the four levels.
#include "Levels.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Level1.h"
#include "Level2.h"
#include "Level3.h"
#include "Level4.h"

// Returns a callable that builds the level object for a number from 1 to 4, passing on the host
// and the stage clip. It captures nothing, so it can be stored and called repeatedly.
LevelFactory makeLevelFactory() {
    return [](LevelHost& root, int level, const pf::ClipPtr& stageClip) -> std::shared_ptr<LevelObject> {
        switch (level) {
            case 1: return std::make_shared<Level1>(root, stageClip);
            case 2: return std::make_shared<Level2>(root, stageClip);
            case 3: return std::make_shared<Level3>(root, stageClip);
            case 4: return std::make_shared<Level4>(root, stageClip);
            // Throws rather than returning null, so an unknown number never yields an empty level.
            default: throw std::invalid_argument("there is no level " + std::to_string(level));
        }
    };
}
