// The yellow wheel game's position names and history labels.
#include <gtest/gtest.h>

#include "TakeGame/yellowVeradiver/YellowFunBetPos.h"
#include "TakeGame/yellowVeradiver/YellowFunHistoryBox.h"

namespace {

// Calls two static helpers without a scene. A name yields a number only as "Bet" with a digit and
// nothing after it, so "Bet" and "Bet1x" yield none; a bonus of 0 or 1 gives an empty label.
TEST(YellowVeradiverParts, PositionNumbersComeFromTheirNamesAndBonusesAbove1ShowAsNx) {
    const std::pair<const char*, std::optional<int>> names[] = {
        {"Bet0", 0}, {"Bet7", 7}, {"Bet", std::nullopt}, {"Bet1x", std::nullopt}, {"Pos3", std::nullopt}};
    for (const auto& [name, index] : names) EXPECT_EQ(YellowFunBetPos::IndexOfName(name), index) << name;

    EXPECT_EQ(YellowFunHistoryBox::BonusText(1), "");
    EXPECT_EQ(YellowFunHistoryBox::BonusText(0), "");
    EXPECT_EQ(YellowFunHistoryBox::BonusText(2), "2x");
    EXPECT_EQ(YellowFunHistoryBox::BonusText(16), "16x");
}

}  // namespace
