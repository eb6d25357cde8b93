// The result fetch's form: the game code alone.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct TakeWinForm {
    std::string gameCode;

    std::vector<std::pair<std::string, std::string>> Fields() const { return {{"game_code", gameCode}}; }
};
