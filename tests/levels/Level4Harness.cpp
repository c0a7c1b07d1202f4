#include "Level4Harness.h"

#include <string>

namespace l4 {

void Game::saveAndResume() {
    level().SAVE_FUN();
    game->dropLevel(4);
    game->GAME_MC->gotoAndStop("a4");
    enterLevel();
    ASSERT_EQ(clip("LOADBTN")->currentFrame(), 2) << "the saved run is offered";
    tap("LOADBTN");
}

void Game::givePieces(int item, std::initializer_list<int> pieces) {
    Level4& l = level();
    auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(item));
    for (int k : pieces) row.at(static_cast<std::size_t>(k)) = 1;
    if (!holds(item)) l.GME_ARRAY.insert(l.GME_ARRAY.begin(), item);
    l.OBJ_ARRANGE_FUN();
}

int Game::roomOf(int n) {
    if (n >= 1 && n <= 7) return 1;
    if ((n >= 8 && n <= 12) || n == 24) return 2;
    if ((n >= 13 && n <= 18) || n == 25) return 3;
    if (n >= 19 && n <= 23) return 4;
    return 0;
}

void Game::openZoom(int n) {
    const int r = roomOf(n);
    ASSERT_GT(r, 0) << "no hotspot m" << n;
    if (stageLabel() != "a" + std::to_string(r)) showRoom(r);
    ASSERT_EQ(stageLabel(), "a" + std::to_string(r));
    const std::string path = "Clip" + std::to_string(r) + "/m" + std::to_string(n);
    tap(path);
    ASSERT_EQ(level().GME_TOPCOUNT, n) << "zoom " << n << " did not open";
}

}  // namespace l4
