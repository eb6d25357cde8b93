// The take round's marks on the shared passing rule.
#include "TakeGame/TakeSecondMarks.h"

#include <array>

#include "RoundClock/SecondMarks.h"

std::vector<int> TakeSecondMarks::Passed(std::optional<int> previous, int second) {
    constexpr std::array kMarks{kCloseBetting, kFetchResult, kDraw};
    return SecondMarks::Passed(kMarks, previous, second);
}
