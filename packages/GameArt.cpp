// Every name the game looks up in its art, gathered from the shell and the four levels: the
// engine's, read from each level's tables, and the level's own scripts'.
#include "GameArt.h"

#include "Level1.h"
#include "Level2.h"
#include "Level3.h"
#include "Level4.h"
#include "LevelArtNeeds.h"
#include "ShellArt.h"

std::vector<pf::ArtNeed> gameArtNeeds() {
    std::vector<pf::ArtNeed> needs = shellArtNeeds();
    const LevelData levels[] = {Level1::DATA(), Level2::DATA(), Level3::DATA(), Level4::DATA()};
    const ScriptArt* scripts[] = {&Level1::SCRIPT_ART(), &Level2::SCRIPT_ART(), &Level3::SCRIPT_ART(),
                                  &Level4::SCRIPT_ART()};
    for (int n = 1; n <= 4; ++n) {
        auto level = levelArtNeeds(levels[n - 1], levelStagePath(n));
        needs.insert(needs.end(), level.begin(), level.end());
        auto own = scriptArtNeeds(*scripts[n - 1], levelStagePath(n));
        needs.insert(needs.end(), own.begin(), own.end());
    }
    return needs;
}
