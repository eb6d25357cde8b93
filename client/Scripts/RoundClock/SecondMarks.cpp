// Landed on, or passed going down.
#include "RoundClock/SecondMarks.h"

// Filters the marks in one pass, keeping their order.
std::vector<int> SecondMarks::Passed(std::span<const int> marks, std::optional<int> previous, int second) {
    std::vector<int> reached;
    for (int mark : marks) {
        const bool landed = mark == second;
        // Going from 12 to 9 reaches 11, 10 and 9, but not 12, which was already announced.
        const bool passed = previous && second < *previous && second <= mark && mark < *previous;
        if (landed || passed) reached.push_back(mark);
    }
    return reached;
}
