// The lobby's game table: what each game button does, by the name of its screen object, and which lobby
// codes are on offer. A row without a loader (the card games, an unknown name) starts nothing.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Shell/GameCatalogue.h"

struct LobbyGameRow {
    std::string infoLog;
    std::string gameName;      // empty with no loader
    std::string responseText;  // the loading text
    std::string gameCode;
    GameLoader loader = GameLoader::None;
};

class LobbyGameTable {
public:
    // The lobby codes on offer, in the order their buttons are looked for; the two chase-light games'
    // codes follow the original eleven, so that their buttons can be pressed.
    static constexpr std::array<std::string_view, 13> kAvailableGameList{
        "D2UZIR", "DCT",  "FUNY", "FUNG",  "FUNR1", "FUNR2", "RLTSPIN",
        "RLTB",   "RLTG", "ABT",  "TPLFN", "TIZRA", "ZRDZ"};

    static LobbyGameRow ForButton(std::string_view buttonName);

    // Indices (in scene order) of the buttons to show: for each code on offer, the first button carrying
    // it. A second button with the same code, and a button whose code is not on offer, stay hidden.
    static std::vector<size_t> ButtonsOnOffer(
        std::span<const std::string> buttonCodes,
        std::span<const std::string_view> available = kAvailableGameList);
};
