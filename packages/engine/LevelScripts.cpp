/*
 * Finds the clip a tap belongs to and converts between numbers and numbered clip names.
 */
#include "LevelScripts.h"

#include <cstddef>

namespace scripts {

pf::ClipPtr tapped(const pf::MouseEvent& e) { return e.currentTarget ? e.currentTarget : e.target; }

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

int numberInName(const std::string& name) {
    if (name.size() < 2) return 0;
    int n = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        // For "c17" n goes 0, 1, 17; the first character is skipped unchecked.
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

int numberInName(const pf::ClipPtr& clip) { return clip ? numberInName(clip->name()) : 0; }

}  // namespace scripts
