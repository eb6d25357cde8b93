// Reading the smart-game entry answer.
#include "Shell/SmartLoadResponse.h"

// Reads the entry answer through ReadAnswer, with a callback that copies the fields out of the
// JSON.
SmartLoadResponse SmartLoadResponse::Parse(std::string_view body) {
    SmartLoadResponse answer;
    ReadAnswer(body, answer, [&answer](const platform::JsonReader& json) {
        answer.gameCode = json.String("game_code");
        answer.balance = json.Double("balance");
        answer.playCount = json.Int("play_count");
        // Needs the game code read above. For other codes the history keys are not looked at and
        // both lists stay empty.
        answer.hasHistories = CarriesHistories(answer.gameCode);
        if (answer.hasHistories) {
            answer.historyNumber = json.IntArray("history_number");
            answer.historyBonus = json.IntArray("history_bonus");
        }
    });
    return answer;
}
