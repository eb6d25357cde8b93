// The passing rule of a round clock's must-run marks, shared by the timed families. The clock skips values
// when a frame lasts longer than a second, so a mark runs when the countdown lands on it or passes it
// going down; a second announced again, or a jump upwards after a re-anchoring, reaches only its own mark.
#pragma once

#include <optional>
#include <span>
#include <vector>

struct SecondMarks {
    // The marks of `marks` (highest first) reached by going from `previous` (none: nothing announced yet)
    // to `second`, in the order given.
    static std::vector<int> Passed(std::span<const int> marks, std::optional<int> previous, int second);
};
