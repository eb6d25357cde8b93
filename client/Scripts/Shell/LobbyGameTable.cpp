// The game table's rows, read from the game catalogue, and the choice of the buttons on offer.
#include "Shell/LobbyGameTable.h"

#include <algorithm>

// Turns a button's name into its catalogue row, and a list of codes into the buttons to show. An
// unknown name still gives a row, with loader None, so callers need no null check.
LobbyGameRow LobbyGameTable::ForButton(std::string_view buttonName) {
    const GameRow* row = GameCatalogue::Games().ForButton(buttonName);
    if (!row) return {"No Games Clicked", "", "", "", GameLoader::None};
    return {row->lobby.infoLog, row->name, row->lobby.responseText, row->code, row->Loader()};
}

std::vector<size_t> LobbyGameTable::ButtonsOnOffer(std::span<const std::string> buttonCodes,
                                                   std::span<const std::string_view> available) {
    std::vector<size_t> shown;
    for (std::string_view code : available) {
        auto first = std::find(buttonCodes.begin(), buttonCodes.end(), code);
        if (first == buttonCodes.end()) continue;
        size_t index = static_cast<size_t>(first - buttonCodes.begin());
        // Skips a code listed twice. The result follows `available`, not the scene: codes B, A, B
        // over buttons A, B give 1, 0.
        if (std::find(shown.begin(), shown.end(), index) == shown.end()) shown.push_back(index);
    }
    return shown;
}
