// The table of known game codes.
#include "devserver/GameCatalog.h"

#include <array>
#include <utility>

namespace devserver {

GameInfo GameCatalog::Find(std::string_view gameCode) {
    static const std::array<std::pair<std::string_view, GameInfo>, 9> kGames{{
        {"G-19", {38, 38, false, false}},  // double-zero roulette
        {"G-20", {37, 37, false, false}},  // single-zero roulette
        {"G-22", {10, 1000, true, false}},
        {"G-18", {10, 10, false, false}},
        {"G-10", {10, 10, false, false}},
        {"G-9", {10, 10, false, false}},
        {"G-21", {10, 10, false, false}},
        {"G-25", {156, 37, false, true}},
        {"G-13", {10, 10, false, true}},
    }};
    for (const auto& [code, info] : kGames) {
        if (code == gameCode) return info;
    }
    return GameInfo{};
}

}  // namespace devserver
