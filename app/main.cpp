// The game's entry: a window for a person, or the script driver headless.
#include <iostream>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::cerr << "escape: not wired yet\n";
    return 1;
}
