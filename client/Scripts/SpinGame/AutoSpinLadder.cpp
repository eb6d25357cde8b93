// The ladder's rungs.
#include "SpinGame/AutoSpinLadder.h"

#include <array>

namespace {

// Steps a count to the nearest rung above or below by scanning the table from the matching end, so
// the rungs must stay in ascending order.
constexpr std::array<int, 7> kRungs{1, 2, 5, 10, 20, 50, 100};

}  // namespace

int AutoSpinLadder::Up(int count) {
    if (count == kRungs.back()) return kRungs.front();
    for (int rung : kRungs)
        if (count >= kRungs.front() && rung > count) return rung;
    return count;
}

int AutoSpinLadder::Down(int count) {
    if (count == kRungs.front()) return kRungs.back();
    for (auto it = kRungs.rbegin(); it != kRungs.rend(); ++it)
        if (count <= kRungs.back() && *it < count) return *it;
    return count;
}
