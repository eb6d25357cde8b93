// The scene each game code loads, by the loader that enters it, as the game catalogue gives it. Games that
// share a code ("G-24") are told apart by the lobby's game name. Take games also give their betting
// settings, whose stake arrays fix how many positions the entry answer's stored bets must fill.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TakeGame/TakeGameSettings.h"

class GameScenes {
public:
    // A take code, else nothing.
    static std::optional<std::string> TakeScene(std::string_view gameCode);
    static std::optional<TakeGameSettings> TakeSettings(std::string_view gameCode);
    // A spin or socket code; where games share the code, the game name decides.
    static std::optional<std::string> SmartScene(std::string_view gameCode, std::string_view gameName);
};
