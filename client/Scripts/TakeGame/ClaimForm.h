// The claim's form: the game code and the action "Claiming".
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ClaimForm {
    std::string gameCode;

    std::vector<std::pair<std::string, std::string>> Fields() const {
        return {{"game_code", gameCode}, {"action", "Claiming"}};
    }
};
