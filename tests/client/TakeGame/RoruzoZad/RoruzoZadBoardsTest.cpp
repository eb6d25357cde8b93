// Roruzo Zad's boards as numbers: the form's index mapping, the groups, labels, result texts, the page a
// result or a stored bet opens, and the zoom gating table.
#include <gtest/gtest.h>

#include "TakeGame/RoruzoZad/RoruzoZadBoards.h"
#include "TakeGame/TakeClaimResponse.h"
#include "TakeGame/TakeWinResponse.h"

namespace {

using B = RoruzoZadBoards;

// The boards lie end to end in one numbering: Single at 0 to 9, Double from 10, Triple from 110.
// Double 45 is therefore position 55, and Triple 999 is the last, 1109.
TEST(RoruzoZadBoards, IndexesAreTheNumbersAndTheArraysFollowOneAnother) {
    EXPECT_EQ(B::GridIndex(4, 5), 45);  // double_bet[45] is row 4, column 5
    EXPECT_EQ(B::TripleIndex(3, 0, 0), 300);
    EXPECT_EQ(B::TripleIndex(8, 4, 5), 845);
    EXPECT_EQ(B::PositionOf(TplFunBoard::Double, 45), 55u);
    EXPECT_EQ(B::PositionOf(TplFunBoard::Triple, 999), B::kPositions - 1);
    // These are the first and last positions of each board, where an offset wrong by one would put
    // a position on its neighbour. Splitting into board and index and joining again must return
    // the same position.
    for (size_t position : {size_t{0}, size_t{9}, size_t{10}, size_t{109}, size_t{110}, B::kPositions - 1}) {
        const TplFunBoard board = B::BoardAt(position);
        EXPECT_EQ(B::PositionOf(board, B::IndexAt(position)), position);
        EXPECT_LT(B::IndexAt(position), B::Size(board));
    }
}

TEST(RoruzoZadBoards, TwentyOneGroupsPerGrid) {
    // Groups 0 to 9 are rows, so group 4 holds ten consecutive numbers from 40.
    EXPECT_EQ(B::GroupMembers(4), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
    // Groups 10 to 19 are columns: group 15 is column 5, its members ten apart. The order of the
    // members matters as well, because a group tap stakes them in turn.
    EXPECT_EQ(B::GroupMembers(15), (std::vector<int>{5, 15, 25, 35, 45, 55, 65, 75, 85, 95}));
    const std::vector<int> whole = B::GroupMembers(B::kWholeGroup);
    ASSERT_EQ(whole.size(), 100u);
    EXPECT_EQ(whole.front(), 0);
    EXPECT_EQ(whole.back(), 99);
    // A group number outside the range yields an empty list, so a caller looping over the members
    // simply does nothing.
    EXPECT_TRUE(B::GroupMembers(21).empty());
    EXPECT_TRUE(B::GroupMembers(-1).empty());
}

TEST(RoruzoZadBoards, LabelsAndResultTexts) {
    // The label is padded to the width of its board, so the same index 7 reads differently on each
    // of the three.
    EXPECT_EQ(B::Label(TplFunBoard::Single, 7), "7");
    EXPECT_EQ(B::Label(TplFunBoard::Double, 7), "07");
    EXPECT_EQ(B::Label(TplFunBoard::Triple, 7), "007");
    EXPECT_EQ(B::Label(TplFunBoard::Triple, 300), "300");
    const ResultTexts seven = B::TextsOf(7);
    EXPECT_EQ(seven.hundreds + seven.tens + seven.units, "007");
    EXPECT_EQ(seven.whole, "007");
    // One result wins on three boards: its last digit, its last two digits and the whole number.
    // For 7 these coincide; for 845 they are 5, 45 and 845.
    EXPECT_EQ(B::WinningIndexes(7), (std::array<int, 3>{7, 7, 7}));
    // The page is the hundreds digit, so results below 100 open page 0.
    EXPECT_EQ(B::PageOf(7), 0);
    const ResultTexts big = B::TextsOf(845);
    // The commas keep the parts apart, so a digit that slipped into the wrong text would show.
    EXPECT_EQ(big.hundreds + "," + big.tens + "," + big.units + "," + big.whole, "8,4,5,845");
    EXPECT_EQ(B::WinningIndexes(845), (std::array<int, 3>{5, 45, 845}));
    EXPECT_EQ(B::PageOf(845), 8);
}

TEST(RoruzoZadBoards, AStoredBetOpensThePageOfItsHighestTriplePosition) {
    std::vector<int> triple(1000, 0);
    // With no stake anywhere the first page is the answer.
    EXPECT_EQ(B::PageOfStakes(triple), 0);
    triple[123] = 5;
    triple[845] = 10;
    EXPECT_EQ(B::PageOfStakes(triple), 8);
    // Clearing 845 leaves 123 as the highest staked number, and 123 / 100 gives page 1.
    triple[845] = 0;
    EXPECT_EQ(B::PageOfStakes(triple), 1);
    triple[999] = -3;  // a damaged entry holds no stake
    EXPECT_EQ(B::PageOfStakes(triple), 1);
}

// A tap only zooms when zoom is switched on and the board is still small. In the other listed
// states it does its own work: a position or a group places a stake, a tab selects its page.
TEST(RoruzoZadBoards, ZoomGating) {
    struct Case {
        TapKind kind;
        bool zoomFlag, enlarged;
        TapOutcome outcome;
    };
    const Case cases[] = {
        {TapKind::Position, true, false, TapOutcome::ZoomOnly},
        {TapKind::Position, true, true, TapOutcome::Place},
        {TapKind::Position, false, false, TapOutcome::Place},
        {TapKind::Position, false, true, TapOutcome::Place},
        {TapKind::Group, true, false, TapOutcome::ZoomOnly},
        {TapKind::Group, true, true, TapOutcome::Place},
        {TapKind::Group, false, false, TapOutcome::Place},
        {TapKind::Tab, true, false, TapOutcome::ZoomOnly},
        {TapKind::Tab, true, true, TapOutcome::SelectTab},
        {TapKind::Tab, false, false, TapOutcome::SelectTab},
    };
    for (const Case& c : cases)
        EXPECT_EQ(B::Gate(c.kind, c.zoomFlag, c.enlarged), c.outcome)
            << static_cast<int>(c.kind) << " zoom " << c.zoomFlag << " enlarged " << c.enlarged;
}

}  // namespace

namespace {

// A result indexes all three boards: anything outside 0-999 is read as a malformed answer on receipt, so no
// wheel is ever given a digit it refuses and the round never waits for it.
TEST(RoruzoZadAnswers, ResultsOutsideTheBoardsAreMalformed) {
    // The range check comes from the game's settings, which both parsers are given.
    const TakeRoundSettings game = TakeRoundSettings::RoruzoZad();
    const struct {
        const char* body;
        ServerAnswerKind kind;
    } cases[] = {
        {R"({"success":true,"win_number":999,"history_number":[0,999,-1]})", ServerAnswerKind::Success},
        {R"({"success":true,"win_number":1000})", ServerAnswerKind::Unreadable},
        {R"({"success":true,"win_number":-7})", ServerAnswerKind::Unreadable},
        {R"({"success":true,"win_number":7,"history_number":[7,1000]})", ServerAnswerKind::Unreadable},
        {R"({"success":true,"win_number":7,"history_number":[-2]})", ServerAnswerKind::Unreadable},
    };
    // Each body is read twice, as a win answer and as a claim answer, so the two parsers have to
    // agree on what is malformed.
    for (const auto& c : cases) {
        EXPECT_EQ(TakeWinResponse::Parse(c.body, game).answer.kind, c.kind) << c.body;
        // The claim answer carries its result under another key. Only the first win_number, ten
        // characters long, is replaced; history_number does not contain that text and stays as it
        // is.
        const std::string claim =
            std::string(c.body).replace(std::string(c.body).find("win_number"), 10, "last_win_number");
        EXPECT_EQ(TakeClaimResponse::Parse(claim, game).answer.kind, c.kind) << claim;
    }
}

}  // namespace
