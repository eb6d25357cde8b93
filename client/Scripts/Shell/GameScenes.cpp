// The scene tables of the two loaders, read from the game catalogue.
#include "Shell/GameScenes.h"

#include "Shell/GameCatalogue.h"

// Answers the loaders' questions about a game code from the shared catalogue, returning copies, or
// nothing for an unknown code.
std::optional<std::string> GameScenes::TakeScene(std::string_view gameCode) {
    const GameRow* row = GameCatalogue::Games().Take(gameCode);
    if (!row) return std::nullopt;
    return row->scene;
}

std::optional<TakeGameSettings> GameScenes::TakeSettings(std::string_view gameCode) {
    const GameRow* row = GameCatalogue::Games().Take(gameCode);
    // Empty for a row without a preset as well; otherwise the preset is made afresh on each call.
    if (!row || !row->betting) return std::nullopt;
    return row->betting();
}

std::optional<std::string> GameScenes::SmartScene(std::string_view gameCode, std::string_view gameName) {
    const GameRow* row = GameCatalogue::Games().Smart(gameCode, gameName);
    if (!row) return std::nullopt;
    return row->scene;
}
