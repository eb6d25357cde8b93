// Reading the player details.
#include "Shell/PlayerDataResponse.h"

// Hands the body to ReadAnswer together with a callback that copies the balance and the four ids
// out of the JSON; the callback itself sets nothing of the inherited AnswerStatus.
PlayerDataResponse PlayerDataResponse::Parse(std::string_view body) {
    PlayerDataResponse answer;
    ReadAnswer(body, answer, [&answer](const platform::JsonReader& json) {
        answer.balance = json.Double("balance");
        answer.playerId = json.String("player_id");
        answer.parent = json.String("parent");
        answer.sParent = json.String("s_parent");
        answer.ssParent = json.String("ss_parent");
    });
    return answer;
}
