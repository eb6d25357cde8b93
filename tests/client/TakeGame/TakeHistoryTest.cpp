// History arrays of any length fitted to the cells.
#include <gtest/gtest.h>

#include "TakeGame/TakeHistory.h"

namespace {

// Runs TakeHistory::Cells over number and bonus arrays that are shorter than, longer than or equal
// to the three cells asked for.
TEST(TakeHistory, CellsReadTheArraysAtTheirOwnLength) {
    using Cell = TakeHistoryCell;
    struct Case {
        const char* what;
        std::vector<int> numbers, bonuses;
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        {"as many as the cells", {7, 37, 0}, {1, 2, 1}, {{7, 1}, {37, 2}, {0, 1}}},
        {"fewer numbers: the rest keep their cells", {7}, {1, 2, 3}, {{7, 1}, {-1, 0}, {-1, 0}}},
        {"extra entries are ignored", {1, 2, 3, 4, 5}, {2, 2, 2, 2, 2}, {{1, 2}, {2, 2}, {3, 2}}},
        {"fewer bonuses read as 0", {1, 2, 3}, {4}, {{1, 4}, {2, 0}, {3, 0}}},
        {"no result, and numbers the game has none for", {-1, 38, -5}, {1, 1, 1}, {{}, {}, {}}},
    };
    // The 38 is an exclusive bound: 37 keeps its cell, while 38 and negative numbers give a
    // default cell and drop their bonus.
    for (const Case& c : cases) EXPECT_EQ(TakeHistory::Cells(c.numbers, c.bonuses, 3, 38), c.cells) << c.what;
}

}  // namespace
