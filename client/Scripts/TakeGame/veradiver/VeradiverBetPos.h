// A number position of the ten-number wheel games: its number read from its object's name ("Bet"
// followed by it) and shown on its label, and the highlight object shown when that number wins. How and
// when the highlight goes out is the game's.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "TakeGame/TakeBetPos.h"

class VeradiverBetPos : public TakeBetPos {
public:
    platform::Ref<platform::Text> posTxt;
    platform::Ref<platform::Object> highlight;

    void showHighLight();
    // The highlight of the position at `number` in the controller's order, when there is one.
    static void ShowWinner(const std::vector<platform::Ref<TakeBetPos>>& positions, int number);
    // The number in an object name "Bet" followed by it.
    static std::optional<int> IndexOfName(std::string_view name);

protected:
    void Start() override;
};
