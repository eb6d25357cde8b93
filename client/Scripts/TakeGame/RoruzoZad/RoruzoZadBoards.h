// Roruzo Zad's three boards without the screen: how their positions are numbered (on each board the index is
// the number the position stands for; across the take skeleton's stake arrays Single comes first, then
// Double, then Triple), the rows, columns and whole grids of the Double board and of every Triple page,
// the labels, the digits and texts of a result, the Triple page a number or a stored bet opens, and whether
// a tap only enlarges its board. No engine types.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

enum class TplFunBoard { Single, Double, Triple };

// What a tap on a board does before anything is staked.
enum class TapKind { Position, Group, Tab };
enum class TapOutcome {
    ZoomOnly,   // the board is enlarged and nothing else happens
    Place,      // the chip (or a chip on every member) goes down under the placing rule
    SelectTab,  // the tapped Triple page opens
};

// The three texts a result writes into the needles and the history strips.
struct ResultTexts {
    std::string hundreds, tens, units;  // plain digits
    std::string whole;                  // three digits: 7 reads 007
};

struct RoruzoZadBoards {
    static constexpr int kSingle = 10;
    static constexpr int kDouble = 100;
    static constexpr int kTriple = 1000;
    static constexpr int kPages = 10;     // Triple pages of one Double grid each
    static constexpr int kGridSide = 10;  // rows and columns of a grid
    static constexpr int kGroups = 21;    // per grid: 10 rows, 10 columns, the whole grid
    static constexpr int kWholeGroup = 20;
    static constexpr size_t kPositions = kSingle + kDouble + kTriple;

    static int Size(TplFunBoard board);
    // Where a board's index lies across the stake arrays, and back.
    static size_t PositionOf(TplFunBoard board, int index);
    static TplFunBoard BoardAt(size_t position);
    static int IndexAt(size_t position);

    // Grid index of row r (the tens digit) and column c (the units digit); a Triple page adds 100 x page.
    static int GridIndex(int row, int column) { return kGridSide * row + column; }
    static int TripleIndex(int page, int row, int column) { return 100 * page + GridIndex(row, column); }
    // The members of group g of one grid, as grid indexes in board order: g 0-9 row g, 10-19 column g - 10,
    // 20 the whole grid.
    static std::vector<int> GroupMembers(int group);

    // "D1", "D2" or "D3" by board: 7 reads 7, 07 or 007.
    static std::string Label(TplFunBoard board, int number);
    static ResultTexts TextsOf(int number);
    // The index each board's winning position has for a result.
    static std::array<int, 3> WinningIndexes(int number) { return {number % 10, number % 100, number}; }
    static int PageOf(int tripleIndex) { return tripleIndex / 100; }
    // The page of the highest Triple position with a stake of 1 or more; page 0 when there is none.
    static int PageOfStakes(std::span<const int> tripleStakes);

    // With zoom on a board that is not enlarged takes no chip: the tap enlarges it. A tab tap opens its
    // page otherwise.
    static TapOutcome Gate(TapKind kind, bool zoomFlag, bool enlarged);
};
