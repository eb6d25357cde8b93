// The table of known game codes.
#include "devserver/GameCatalog.h"

#include <array>
#include <utility>

namespace devserver {

GameInfo GameCatalog::Find(std::string_view gameCode) {
    static const std::array<std::pair<std::string_view, GameInfo>, 2> kGames{{
        {"G-25", {156, 37, true}},
        {"G-13", {10, 10, true}},
    }};
    for (const auto& [code, info] : kGames) {
        if (code == gameCode) return info;
    }
    return GameInfo{};
}

}  // namespace devserver
