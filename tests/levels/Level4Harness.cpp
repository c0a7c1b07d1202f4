/*
 * Finds the room view that holds a hotspot and opens its zoom there, switching rooms only when
 * another one shows; unknown numbers fail the test.
 */
#include "Level4Harness.h"

#include <string>

namespace l4 {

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
    open(n);
}

}  // namespace l4
