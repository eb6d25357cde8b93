// The lobby's five ways on from the player details.
#include "PlayerDetailsOutcome.h"

#include "PlayerDataResponse.h"
#include "gameData.h"
#include "platform/core/Log.h"
#include "platform/core/Money.h"

namespace {

// Decides where the lobby goes once the player details have come or failed. Only a readable,
// successful answer writes to gameData, and it does so before ShowGames is returned; the other
// cases leave that record alone and give just a next step and a message.
PlayerDetailsOutcome Leave(PlayerDetailsOutcome::Next next, std::string message) {
    PlayerDetailsOutcome outcome;
    outcome.next = next;
    outcome.responseMessage = std::move(message);
    return outcome;
}

// Called only after the whole answer has proved readable, so a failed read cannot leave the record
// half replaced. The admin message is set back to the welcome text each time.
void Store(const PlayerDataResponse& answer) {
    gameData::playerCredit = platform::Money::ToCent(answer.balance);
    gameData::playerId = answer.playerId;
    gameData::gameAgent = answer.parent;
    gameData::gameStockey = answer.sParent;
    gameData::gameSuperStockey = answer.ssParent;
    platform::Log::Info("player: " + answer.playerId + "  Agent: " + answer.parent +
                        "  Stockey: " + answer.sParent);
    gameData::adminMessage = PlayerDetailsOutcome::kWelcome;
}

}  // namespace

PlayerDetailsOutcome PlayerDetailsOutcome::FromAnswer(std::string_view body) {
    PlayerDataResponse answer = PlayerDataResponse::Parse(body);
    if (!answer.readable) {
        platform::Log::Warning("Lobby: the player details cannot be read: " + answer.error);
        return Leave(Next::Login, "Something went wrong. Please Contact Office!");
    }
    if (answer.success) {
        Store(answer);
        return Leave(Next::ShowGames, "");
    }
    // Messages are compared letter for letter, so these spellings must match what the server
    // sends; a text that matches neither leads to the login.
    if (answer.message == "expired") return Leave(Next::Login, "Expired..");
    if (answer.message == "maintanance")
        return Leave(Next::Stay, "Server is under maintanance!. Please try again later");
    return Leave(Next::Login, "Something went wrong!. Please try again later.");
}

PlayerDetailsOutcome PlayerDetailsOutcome::AfterFailedTries(std::string_view error) {
    // The error's own text goes only to the log; the player sees a fixed sentence.
    platform::Log::Info("Fetch player data error: " + std::string(error));
    return Leave(Next::Login, "Something went wrong. Please try again.");
}
