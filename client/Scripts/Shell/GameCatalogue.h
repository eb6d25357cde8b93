// The one table of the client's games: a row per game with its code, lobby name, scene, family, lobby
// button and what the local server plays it by. The lobby, both loaders, the scene registration and the
// server all read it, so a game's facts are written once. Plain data: no engine in it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Roulette/RouletteTable.h"
#include "TakeGame/TakeGameSettings.h"

// None: a lobby button that starts no game yet.
enum class GameFamily { Take, Spin, Socket, None };

// Which loader enters a game: the take loader for take games, the smart loader for spin and socket games.
enum class GameLoader { None, Take, Smart };

// How the lobby shows and starts a game.
struct LobbyEntry {
    std::string button{};        // the button's screen object name
    std::string label{};         // the tile's text; empty: the lobby scene has no tile for it
    std::string lobbyCode{};     // the code the lobby offers it under
    std::string infoLog{};       // logged when the button is pressed
    std::string responseText{};  // the loading text
};

// What the local server plays a game by. Take roulettes pay through `table`, the other take games pay
// `boardReturns` on `outcomes` numbers; `bonuses` are the multipliers above 1 a take round may draw. A spin
// or socket game's stakes have `betPositions` entries and it draws from `outcomes`; `entryHistories` puts
// the histories in its entry answer.
struct ServerEntry {
    int outcomes = 10;
    RouletteTable (*table)() = nullptr;
    std::vector<int> boardReturns{};
    std::vector<int> bonuses{};
    std::vector<std::string> couponKeys{};  // the entry answer's `coupon_details` members; empty: one array
    int betPositions = 10;
    bool entryHistories = false;
};

struct GameRow {
    std::string code{};   // the server's game code, "G-19"
    std::string name{};   // the lobby's game name, kept in the session record
    std::string scene{};  // the scene its loader loads
    GameFamily family = GameFamily::None;
    // Its scene is registered. A row that is not built is answered "Something went wrong. Try Again".
    bool built = false;
    LobbyEntry lobby{};
    TakeGameSettings (*betting)() = nullptr;  // take games: the betting preset
    ServerEntry server{};

    GameLoader Loader() const;
};

class GameCatalogue {
public:
    explicit GameCatalogue(std::vector<GameRow> rows);

    // The client's games, in lobby order.
    static const GameCatalogue& Games();

    std::span<const GameRow> Rows() const { return rows_; }
    const GameRow* ForButton(std::string_view button) const;
    // The row the take loader enters for a code.
    const GameRow* Take(std::string_view code) const;
    // The row the smart loader enters: the one spin or socket row of the code, or where several games
    // share a code, the one of that lobby name.
    const GameRow* Smart(std::string_view code, std::string_view name) const;

    // Why a lobby button would not reach its own game: a row marked built whose scene is not registered,
    // a row marked not built whose scene is, a row its loader cannot find, a take game without its preset.
    // Empty when every button loads its scene or is answered as not built.
    std::vector<std::string> Problems(const std::function<bool(const std::string&)>& sceneRegistered) const;

private:
    std::vector<GameRow> rows_;
};
