// What the server needs to know of each spin and socket game code to answer for it: how many bet
// positions its stakes array has, how many outcomes it draws from, and whether its entry answer
// carries histories, as the client's game catalogue gives them. The take games have their own catalog
// (TakeGameCatalog). A code it does not know gets a ten-position game, so any code can be entered.
#pragma once

#include <string_view>

namespace devserver {

struct GameInfo {
    int betPositions = 10;
    int outcomes = 10;
    // The spin games' entry answer carries the histories; the socket games' does not.
    bool smartEntryHistories = false;
};

class GameCatalog {
public:
    static GameInfo Find(std::string_view gameCode);
};

}  // namespace devserver
