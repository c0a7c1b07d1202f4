// Every name the game looks up in its art, gathered from the shell and the four levels.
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
    for (int n = 1; n <= 4; ++n) {
        auto level = levelArtNeeds(levels[n - 1], levelStagePath(n));
        needs.insert(needs.end(), level.begin(), level.end());
    }
    return needs;
}
