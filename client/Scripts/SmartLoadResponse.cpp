// Reading the smart-game entry answer.
#include "SmartLoadResponse.h"

#include "platform/data/JsonReader.h"

// Reads the answer through one JSON reader and fills only what its outcome carries: a refusal
// gives the message, a success the game code, balance and play count, and the history arrays only
// for codes that have them.
SmartLoadResponse SmartLoadResponse::Parse(std::string_view body) {
    SmartLoadResponse answer;
    platform::JsonReader json = platform::JsonReader::Parse(body);
    // Valid JSON of another shape, such as [1], stops here; text that does not parse goes on and
    // takes the reader's error.
    if (json.Ok() && !json.Value().is_object()) {
        answer.error = "the answer is not a JSON object";
        return answer;
    }
    answer.success = json.Bool("success");
    if (!answer.success) {
        answer.message = json.String("message");
    } else {
        answer.gameCode = json.String("game_code");
        answer.balance = json.Double("balance");
        answer.playCount = json.Int("play_count");
        answer.hasHistories = CarriesHistories(answer.gameCode);
        if (answer.hasHistories) {
            answer.historyNumber = json.IntArray("history_number");
            answer.historyBonus = json.IntArray("history_bonus");
        }
    }
    answer.readable = json.Ok();
    answer.error = json.Error();
    return answer;
}
