// The scene each game code loads, by the loader that enters it. The four games that share "G-24" are told
// apart by the lobby's game name, each loading the scene of that name. Take games also give their betting
// settings, whose stake arrays fix how many positions the entry answer's stored bets must fill.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TakeGame/TakeGameSettings.h"

class GameScenes {
public:
    static constexpr std::string_view kSharedTimerCode = "G-24";

    // One of the seven take codes, else nothing.
    static std::optional<std::string> TakeScene(std::string_view gameCode);
    static std::optional<TakeGameSettings> TakeSettings(std::string_view gameCode);
    // A spin or socket code; for "G-24" the game name decides.
    static std::optional<std::string> SmartScene(std::string_view gameCode, std::string_view gameName);
};
