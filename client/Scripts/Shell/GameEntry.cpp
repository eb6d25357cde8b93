// The entry answers of both loaders: refusals, unreadable answers, the scene by the answer's code, the
// stored round sized to the game's positions.
#include "Shell/GameEntry.h"

#include "Betting/FitArray.h"
#include "Shell/GameScenes.h"
#include "Shell/LoggedAnswer.h"
#include "Shell/SmartLoadResponse.h"
#include "Shell/TakeLoadResponse.h"
#include "Shell/gameData.h"
#include "TakeGame/TakeRoundSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Money.h"

namespace {

// Turns the server's answer to a game entry into an outcome the lobby can carry out, and stores
// the session's data on success. Take and Smart follow the same path: parse, turn away unreadable
// or refused answers, find the scene by the answer's code, then store and return the scene.
// Storing comes after the checks, so a failed entry leaves the stored round and credit as they
// were. Failed logs the exact reason but gives the lobby the general kFailed text.
GameEntryOutcome Failed(const std::string& reason) {
    platform::Log::Warning(reason);
    GameEntryOutcome outcome;
    outcome.responseText = GameEntry::kFailed;
    outcome.enableButtons = true;
    return outcome;
}

// The buttons stay off here, because the outcome leads to the login scene.
GameEntryOutcome Unreadable(const std::string& error) {
    platform::Log::Warning("Game entry: the answer cannot be read: " + error);
    GameEntryOutcome outcome;
    outcome.loadLogin = true;
    return outcome;
}

// An expired session goes to the login without a message; other refusals show the server's own
// message and stay in the lobby.
GameEntryOutcome Refused(const AnswerStatus& answer) {
    GameEntryOutcome outcome;
    outcome.enableButtons = true;
    if (answer.Expired())
        outcome.loadLogin = true;
    else
        outcome.responseText = answer.message;
    return outcome;
}

// The scene of a code, or why the entry fails without one.
std::optional<std::string> CheckScene(const std::optional<std::string>& scene, const std::string& code,
                                      const GameEntry::SceneBuilt& sceneBuilt, std::string& reason) {
    if (!scene) {
        reason = "Game entry: no scene for game code \"" + code + "\" (game " + Str(gameData::gameName) + ")";
        return std::nullopt;
    }
    // An empty `sceneBuilt` skips this check, and the scene then counts as built.
    if (sceneBuilt && !sceneBuilt(*scene)) {
        reason = "Game entry: the scene \"" + *scene + "\" is not built";
        return std::nullopt;
    }
    return scene;
}

std::vector<int> FitStakes(const std::vector<int>& sent, bool wasSent, const StakeField& field) {
    FitArray fit = FitArray::Fit(sent, field.count, FitArray::kMissingStake);
    // A field the answer left out comes in as an empty list, so a mismatch is logged for sent
    // fields alone.
    if (fit.mismatch && wasSent)
        platform::Log::Warning("Game entry: coupon_details for " + field.name + " has " +
                               std::to_string(fit.received) + " entries, the game has " +
                               std::to_string(field.count) + " positions");
    return fit.values;
}

void StoreCoupons(const TakeLoadResponse& answer, const TakeGameSettings& settings, RoundRecord& round) {
    std::vector<std::vector<int>> stakes;
    for (size_t i = 0; i < settings.stakeFields.size(); ++i) {
        // `couponSent` may be shorter than the game's fields; those past its end count as not
        // sent.
        bool sent = i < answer.couponSent.size() && answer.couponSent[i];
        stakes.push_back(
            FitStakes(sent ? answer.couponDetails[i] : std::vector<int>{}, sent, settings.stakeFields[i]));
    }
    // `stored` is a pointer to a member of RoundRecord, so each field's settings name the list
    // that its stakes go into.
    for (size_t i = 0; i < stakes.size(); ++i) round.*settings.stakeFields[i].stored = std::move(stakes[i]);
}

// The running round as the answer gives it, written into the session's round record at once.
void StoreTake(const TakeLoadResponse& answer, const TakeGameSettings& settings) {
    // Starts from the stored record, so members not set below keep their values.
    RoundRecord round = gameData::LoadRound();
    round.playerCredit = platform::Money::ToCent(answer.balance);
    round.totalBet = answer.totalPlay;
    round.bonus = answer.lastBonus;
    // Any play of 1 or more counts as a bet both sent and accepted; with 0 both flags are cleared.
    round.betAccepted = round.betSend = round.totalBet >= 1;
    round.gameCount = answer.playCount;
    round.previousBetAmount = round.totalBet;
    round.winAmount = answer.winAmount;
    round.winNumber = answer.lastWinNumber;
    round.historyWinNo = answer.historyNumber;
    round.historyBonus = answer.historyBonus;
    StoreCoupons(answer, settings, round);
    round.totalGameTime = answer.gameTotalCounter;
    round.gameCounter = answer.gameCounter;
    gameData::StoreRound(round);
}

}  // namespace

GameEntryOutcome GameEntry::Take(std::string_view body, const SceneBuilt& sceneBuilt) {
    platform::Log::Info("Take game response.." + LoggedAnswer(body));
    TakeLoadResponse answer = TakeLoadResponse::Parse(body);
    if (!answer.readable) return Unreadable(answer.error);
    if (!answer.success) return Refused(answer);
    std::string reason;
    auto scene = CheckScene(GameScenes::TakeScene(answer.gameCode), answer.gameCode, sceneBuilt, reason);
    if (!scene) return Failed(reason);
    // A round of exactly kShortestRound seconds is refused too.
    if (answer.gameTotalCounter <= TakeRoundSettings::kShortestRound)
        return Failed("Game entry: a round of " + std::to_string(answer.gameTotalCounter) +
                      " s is too short to play");
    // The scene found above proves that the code has a take row, but the dereference also needs
    // that row to have a betting preset. GameCatalogue::Problems reports a take row without one.
    StoreTake(answer, *GameScenes::TakeSettings(answer.gameCode));
    GameEntryOutcome outcome;
    outcome.scene = scene;
    outcome.clock = ClockSync{answer.currentServerTimeStamp, answer.nextDrawTimeStamp};
    return outcome;
}

GameEntryOutcome GameEntry::Smart(std::string_view body, const SceneBuilt& sceneBuilt) {
    platform::Log::Info("smart game response.." + LoggedAnswer(body));
    SmartLoadResponse answer = SmartLoadResponse::Parse(body);
    if (!answer.readable) return Unreadable(answer.error);
    if (!answer.success) return Refused(answer);
    std::string reason;
    // The answer's code can be shared by several games, so the lobby's game name from the session
    // is passed along to pick among them.
    auto scene = CheckScene(GameScenes::SmartScene(answer.gameCode, Str(gameData::gameName)), answer.gameCode,
                            sceneBuilt, reason);
    if (!scene) return Failed(reason);
    gameData::playerCredit = platform::Money::ToCent(answer.balance);
    gameData::gameCount = answer.playCount;
    // An answer without histories leaves the session's earlier ones in place.
    if (answer.hasHistories) {
        gameData::historyWinNo = answer.historyNumber;
        gameData::historyBonus = answer.historyBonus;
    }
    GameEntryOutcome outcome;
    outcome.scene = scene;
    return outcome;
}

GameEntryOutcome GameEntry::WithoutAddress(std::string_view element) {
    return Failed("Game entry: the configuration has no " + std::string(element) + " address");
}

// Gives the same outcome as Failed, but logs the error under its own prefix.
GameEntryOutcome GameEntry::AfterFailedTries(std::string_view error) {
    platform::Log::Warning("big error....." + std::string(error));
    GameEntryOutcome outcome;
    outcome.responseText = kFailed;
    outcome.enableButtons = true;
    return outcome;
}
