// The spin and socket games of the client's game catalogue, as the server answers for them.
#include "devserver/GameCatalog.h"

#include "Shell/GameCatalogue.h"

namespace devserver {

GameInfo GameCatalog::Find(std::string_view gameCode) {
    for (const GameRow& row : GameCatalogue::Games().Rows()) {
        if (row.Loader() != GameLoader::Smart || row.code != gameCode) continue;
        return {row.server.betPositions, row.server.outcomes, row.server.entryHistories};
    }
    return GameInfo{};
}

}  // namespace devserver
