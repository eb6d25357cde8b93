// Numbering, groups, labels and gating of Roruzo Zad's boards.
#include "TakeGame/RoruzoZad/RoruzoZadBoards.h"

#include <algorithm>

#include "platform/core/NumberFormat.h"

// Pure arithmetic for the three boards, with no state kept between calls. PositionOf turns a board
// and its index into one place in the joined stake list, and BoardAt and IndexAt undo it. The
// other methods derive group members, labels, result digits and the Triple page from a number, and
// Gate decides what a tap does.
int RoruzoZadBoards::Size(TplFunBoard board) {
    switch (board) {
        case TplFunBoard::Single:
            return kSingle;
        case TplFunBoard::Double:
            return kDouble;
        case TplFunBoard::Triple:
            return kTriple;
    }
    return 0;
}

// Single 7 lies at 7, Double 45 at 10 + 45 = 55, and Triple 345 at 110 + 345 = 455. The index is
// not checked against the board's size.
size_t RoruzoZadBoards::PositionOf(TplFunBoard board, int index) {
    switch (board) {
        case TplFunBoard::Single:
            return static_cast<size_t>(index);
        case TplFunBoard::Double:
            return static_cast<size_t>(kSingle + index);
        case TplFunBoard::Triple:
            return static_cast<size_t>(kSingle + kDouble + index);
    }
    return 0;
}

// Positions 0-9 are Single and 10-109 Double; everything from 110 up counts as Triple, with no
// upper limit.
TplFunBoard RoruzoZadBoards::BoardAt(size_t position) {
    if (position < kSingle) return TplFunBoard::Single;
    return position < kSingle + kDouble ? TplFunBoard::Double : TplFunBoard::Triple;
}

int RoruzoZadBoards::IndexAt(size_t position) {
    return static_cast<int>(position - PositionOf(BoardAt(position), 0));
}

// Group 3 gives 30 to 39 and group 13 gives 3, 13 and so on to 93. A group outside 0-20 gives an
// empty list.
std::vector<int> RoruzoZadBoards::GroupMembers(int group) {
    std::vector<int> members;
    if (group >= 0 && group < kGridSide) {
        for (int c = 0; c < kGridSide; ++c) members.push_back(GridIndex(group, c));
    } else if (group >= kGridSide && group < 2 * kGridSide) {
        for (int r = 0; r < kGridSide; ++r) members.push_back(GridIndex(r, group - kGridSide));
    } else if (group == kWholeGroup) {
        for (int i = 0; i < kDouble; ++i) members.push_back(i);
    }
    return members;
}

std::string RoruzoZadBoards::Label(TplFunBoard board, int number) {
    switch (board) {
        case TplFunBoard::Double:
            return platform::NumberFormat::Format(number, "D2");
        case TplFunBoard::Triple:
            return platform::NumberFormat::Format(number, "D3");
        default:
            return platform::NumberFormat::Format(number, "D1");
    }
}

ResultTexts RoruzoZadBoards::TextsOf(int number) {
    return {.hundreds = std::to_string(number / 100 % 10),
            .tens = std::to_string(number / 10 % 10),
            .units = std::to_string(number % 10),
            .whole = Label(TplFunBoard::Triple, number)};
}

int RoruzoZadBoards::PageOfStakes(std::span<const int> tripleStakes) {
    // Counts down from the last stake, so the highest one decides: stakes at 120 and 345 open page
    // 3. Entries past 1000 are ignored.
    for (size_t i = std::min(tripleStakes.size(), size_t{kTriple}); i-- > 0;)
        if (tripleStakes[i] >= 1) return PageOf(static_cast<int>(i));
    return 0;
}

TapOutcome RoruzoZadBoards::Gate(TapKind kind, bool zoomFlag, bool enlarged) {
    if (zoomFlag && !enlarged) return TapOutcome::ZoomOnly;
    return kind == TapKind::Tab ? TapOutcome::SelectTab : TapOutcome::Place;
}
