// A bonus above 1 on about one result in ten, as the games show it now and then.
#include "devserver/GameHistories.h"

#include <algorithm>

namespace devserver {

// Keeps one list of results per game code, drawn at random by the first For and pushed along by
// Record. Both return a reference into the map, which stays valid when other games are added but
// shows later Records.
const GameHistory& GameHistories::For(const std::string& gameCode, const GameInfo& game,
                                      std::mt19937& random) {
    auto it = histories_.find(gameCode);
    if (it != histories_.end()) return it->second;
    // The upper bound is inclusive: 37 outcomes draw 0 to 36, and a count of zero or less draws
    // only 0.
    std::uniform_int_distribution<int> number(0, std::max(game.outcomes, 1) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    GameHistory history;
    for (int i = 0; i < kLength; ++i) {
        history.numbers.push_back(number(random));
        history.bonuses.push_back(percent(random) < 10 ? 2 : 1);
    }
    return histories_.emplace(gameCode, std::move(history)).first->second;
}

const GameHistory& GameHistories::Record(const std::string& gameCode, int number, int bonus) {
    // A code not yet seen starts with an empty history here, and For then returns that as it is.
    GameHistory& history = histories_[gameCode];
    history.numbers.insert(history.numbers.begin(), number);
    history.bonuses.insert(history.bonuses.begin(), bonus);
    if (history.numbers.size() > static_cast<size_t>(kLength)) history.numbers.resize(kLength);
    if (history.bonuses.size() > static_cast<size_t>(kLength)) history.bonuses.resize(kLength);
    return history;
}

}  // namespace devserver
