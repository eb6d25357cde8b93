// The passing rule of the round's must-run marks.
#include "TakeGame/TakeSecondMarks.h"

#include <array>

std::vector<int> TakeSecondMarks::Passed(std::optional<int> previous, int second) {
    constexpr std::array kMarks{kCloseBetting, kFetchResult, kDraw};
    std::vector<int> reached;
    for (int mark : kMarks) {
        const bool landed = mark == second;
        const bool passed = previous && second < *previous && second <= mark && mark < *previous;
        if (landed || passed) reached.push_back(mark);
    }
    return reached;
}
