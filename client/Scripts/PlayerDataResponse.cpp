// Reading the player details.
#include "PlayerDataResponse.h"

#include "platform/data/JsonReader.h"

// Turns a player details body into a PlayerDataResponse, with the details on success and only the
// message otherwise. The verdict comes once, after the reads, so fields may be filled in an
// unreadable answer.
PlayerDataResponse PlayerDataResponse::Parse(std::string_view body) {
    PlayerDataResponse answer;
    platform::JsonReader json = platform::JsonReader::Parse(body);
    // A body that does not parse passes this test and takes its error from the reader at the end.
    if (json.Ok() && !json.Value().is_object()) {
        answer.error = "the answer is not a JSON object";
        return answer;
    }
    answer.success = json.Bool("success");
    if (answer.success) {
        answer.balance = json.Double("balance");
        answer.playerId = json.String("player_id");
        answer.parent = json.String("parent");
        answer.sParent = json.String("s_parent");
        answer.ssParent = json.String("ss_parent");
    } else {
        answer.message = json.String("message");
    }
    answer.readable = json.Ok();
    answer.error = json.Error();
    return answer;
}
