// The history cells' view of the server's history arrays: one entry per cell, most recent first, whatever
// length the server sent. A missing entry, or a number the game has no outcome for, reads as "no result"
// (the cell keeps what it shows); a missing bonus reads as 0.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

struct TakeHistoryCell {
    int number = -1;  // -1: no result, the cell keeps what it shows
    int bonus = 0;
    bool operator==(const TakeHistoryCell&) const = default;
};

struct TakeHistory {
    static std::vector<TakeHistoryCell> Cells(std::span<const int> numbers, std::span<const int> bonuses,
                                              size_t cellCount, int outcomeCount);
};
