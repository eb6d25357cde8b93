// Reading the take-game entry answer in the order its keys are used.
#include "TakeLoadResponse.h"

#include "TimeManager.h"

namespace {

// Reads the entry answer into fields and then checks its two time stamps. game_code has to be read
// before ReadCoupons, which picks the coupon shape by it: three lists inside an object for
// kRoruzoZadCode, one plain list for other games. couponDetails and couponSent grow in step, so
// one index fits both.
void ReadCoupons(const platform::JsonReader& json, TakeLoadResponse& answer) {
    if (answer.gameCode == TakeLoadResponse::kRoruzoZadCode) {
        platform::JsonReader coupons = json.Object("coupon_details");
        for (const char* key : {"single", "double", "triple"}) {
            answer.couponDetails.push_back(coupons.IntArray(key));
            // Kept beside the list so that a key left out can be told from one sent with an empty
            // list.
            answer.couponSent.push_back(coupons.Has(key));
        }
        return;
    }
    answer.couponDetails.push_back(json.IntArray("coupon_details"));
    answer.couponSent.push_back(json.Has("coupon_details"));
}

}  // namespace

TakeLoadResponse TakeLoadResponse::Parse(std::string_view body) {
    TakeLoadResponse answer;
    ReadAnswer(body, answer, [&answer](const platform::JsonReader& json) {
        answer.gameCode = json.String("game_code");
        answer.balance = json.Double("balance");
        answer.totalPlay = json.Int("total_play");
        answer.lastBonus = json.Int("last_bonus");
        answer.playCount = json.Int("play_count");
        answer.winAmount = json.Double("win_amount");
        answer.lastWinNumber = json.Int("last_win_number");
        answer.historyNumber = json.IntArray("history_number");
        answer.historyBonus = json.IntArray("history_bonus");
        ReadCoupons(json, answer);
        answer.gameTotalCounter = json.Int("game_total_counter");
        answer.gameCounter = json.Int("game_counter");
        answer.currentServerTimeStamp = json.Int64("currentServerTimeStamp");
        answer.nextDrawTimeStamp = json.Int64("nextDrawTimeStamp");
    });
    // An answer that already failed skips the check, so its own error is not overwritten.
    if (answer.readable && answer.success) {
        if (auto problem =
                TimeManager::StampsProblem(answer.currentServerTimeStamp, answer.nextDrawTimeStamp)) {
            // Unusable stamps make the whole answer unreadable: a server time of 1000 with a next
            // draw at 990 is refused. success stays true here, so callers must look at readable as
            // well.
            answer.readable = false;
            answer.error = *problem;
        }
    }
    return answer;
}
