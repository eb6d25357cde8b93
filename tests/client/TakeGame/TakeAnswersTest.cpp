// Every take-game answer read to its outcome: accepted, not ready, expired, refused, unreadable.
#include <gtest/gtest.h>

#include "TakeGame/BetResponse.h"
#include "TakeGame/ClaimForm.h"
#include "TakeGame/TakeClaimResponse.h"
#include "TakeGame/TakeWinForm.h"
#include "TakeGame/TakeWinResponse.h"
#include "TakeGame/TimerAdjustResponse.h"

namespace {

using K = TakeAnswerKind;

// Feeds literal server bodies to the four answer parsers and checks what each makes of them. The
// first test pairs a body with the expected kind in one table per exchange, so a new server
// wording needs only a new row. The later tests check the values read from accepted answers and
// the order of the form fields sent out. The win and claim parsers also take the round settings,
// since the range of valid results differs between games.
struct Case {
    const char* body;
    K kind;
};

const TakeRoundSettings kAmerican = TakeRoundSettings::American();

TEST(TakeAnswers, StatusOfEveryExchange) {
    // A missing success field counts as a refusal, but one of the wrong type, such as "yes", makes
    // the whole answer unreadable. A refusal with the message "expired" gets a kind of its own.
    const Case bet[] = {
        {R"({"success":true})", K::Success},
        {R"({"success":false,"message":"expired"})", K::Expired},
        {R"({"success":false,"message":"Bet closed"})", K::Refused},
        {R"({})", K::Refused},
        {R"(<html>502</html>)", K::Unreadable},
        {R"({"success":"yes"})", K::Unreadable},
        {R"([true])", K::Unreadable},
    };
    for (const Case& c : bet) EXPECT_EQ(BetResponse::Parse(c.body).kind, c.kind) << "bet " << c.body;

    // Two different bodies mean "ask again later": success as the string "OnHold", and a refusal
    // with the coupon message. Another string, such as "Later", is unreadable. With the American
    // settings 37 is the highest result, so 38 and -1 are rejected, and the string "7" is not
    // converted to a number.
    const Case win[] = {
        {R"({"success":true,"win_number":37,"total_coupon_amount":0})", K::Success},
        {R"({"success":"OnHold"})", K::NotReady},
        {R"({"success":false,"message":"Coupon Time Remains."})", K::NotReady},
        {R"({"success":false,"message":"expired"})", K::Expired},
        {R"({"success":false,"message":"No game"})", K::Refused},
        {R"({"success":"Later"})", K::Unreadable},
        {R"({"success":true,"win_number":38})", K::Unreadable},
        {R"({"success":true,"win_number":-1})", K::Unreadable},
        {R"({"success":true,"win_number":"7"})", K::Unreadable},
        {R"({"success":true,"win_number":3,"history_number":[1,"x"]})", K::Unreadable},
        {R"(not json)", K::Unreadable},
    };
    for (const Case& c : win)
        EXPECT_EQ(TakeWinResponse::Parse(c.body, kAmerican).answer.kind, c.kind) << "win " << c.body;

    // A server time that is absent is accepted, but one that is present with the wrong type spoils
    // the answer.
    const Case claim[] = {
        {R"({"success":true,"currentServerTimeStamp":1000,"nextDrawTimeStamp":1040})", K::Success},
        {R"({"success":true,"nextDrawTimeStamp":1040})", K::Success},  // paid: the local clock runs on
        {R"({"success":true,"currentServerTimeStamp":"soon","nextDrawTimeStamp":1040})", K::Unreadable},
        {R"({"success":true,"currentServerTimeStamp":1,"nextDrawTimeStamp":2,"last_win_number":40})",
         K::Unreadable},
        {R"({"success":false,"message":"expired"})", K::Expired},
        {R"({"success":false,"message":"Nothing to claim"})", K::Refused},
        {R"({"success":true,)", K::Unreadable},
        // Impossible stamps: seconds and milliseconds mixed, a draw before the server time.
        {R"({"success":true,"currentServerTimeStamp":1700000000,"nextDrawTimeStamp":1700000040000})",
         K::Unreadable},
        {R"({"success":true,"currentServerTimeStamp":1000,"nextDrawTimeStamp":999})", K::Unreadable},
    };
    for (const Case& c : claim)
        EXPECT_EQ(TakeClaimResponse::Parse(c.body, kAmerican).answer.kind, c.kind) << "claim " << c.body;

    // Unlike a claim, a resync is useless without its stamps, so a bare success is unreadable. The
    // last row holds the two ends of the signed 64-bit range, whose difference does not fit in 64
    // bits; the parser has to reject the pair without relying on that subtraction.
    const Case resync[] = {
        {R"({"success":true,"currentServerTimeStamp":1000,"nextDrawTimeStamp":1030})", K::Success},
        {R"({"success":true})", K::Unreadable},
        {R"({"success":false,"message":"expired"})", K::Expired},
        {R"({"success":false,"message":"busy"})", K::Refused},
        {R"(oops)", K::Unreadable},
        {R"({"success":true,"currentServerTimeStamp":-9223372036854775808,"nextDrawTimeStamp":9223372036854775807})",
         K::Unreadable},
    };
    for (const Case& c : resync)
        EXPECT_EQ(TimerAdjustResponse::Parse(c.body).answer.kind, c.kind) << "resync " << c.body;
}

TEST(TakeAnswers, ResultValues) {
    const char* body = R"({"success":true,"total_coupon_amount":150.75,"win_number":17,"bonus":2,)"
                       R"("history_number":[17,3,37],"history_bonus":[2,1]})";
    TakeWinResponse whole = TakeWinResponse::Parse(body, kAmerican);
    ASSERT_TRUE(whole.answer.Ok());
    EXPECT_EQ(whole.winAmount, 150);  // the fraction is dropped
    EXPECT_EQ(whole.winNumber, 17);
    EXPECT_EQ(whole.bonus, 2);
    EXPECT_EQ(whole.historyNumber, (std::vector<int>{17, 3, 37}));
    EXPECT_EQ(whole.historyBonus, (std::vector<int>{2, 1}));  // kept at its own length

    // A game that keeps fractions, with results 0 to 9.
    TakeWinResponse green = TakeWinResponse::Parse(
        R"({"success":true,"total_coupon_amount":18.5,"win_number":9})", TakeRoundSettings::VerAdiverGreen());
    EXPECT_EQ(green.winAmount, 18.5);
    // The same 17 that the American settings accept above lies outside this game's 0 to 9.
    EXPECT_EQ(
        TakeWinResponse::Parse(R"({"success":true,"win_number":17})", TakeRoundSettings::VerAdiverGreen())
            .answer.kind,
        K::Unreadable);

    // A history entry the game has no result for is a malformed answer, never an index; -1 is "none".
    const TakeRoundSettings tenNumbers = TakeRoundSettings::VerAdiverYellow();
    const std::pair<const char*, K> histories[] = {
        {R"("history_number":[9,-1,0])", K::Success},
        {R"("history_number":[9,10])", K::Unreadable},
        {R"("history_number":[-2])", K::Unreadable},
    };
    // Win and claim answers carry the same history field, so both parsers must judge each row
    // alike.
    for (const auto& [history, kind] : histories) {
        const std::string win = std::string(R"({"success":true,"win_number":3,)") + history + "}";
        EXPECT_EQ(TakeWinResponse::Parse(win, tenNumbers).answer.kind, kind) << win;
        // This body has no stamps, which a claim allows, so only the history decides the kind.
        const std::string claim = std::string(R"({"success":true,"last_win_number":3,)") + history + "}";
        EXPECT_EQ(TakeClaimResponse::Parse(claim, tenNumbers).answer.kind, kind) << claim;
    }
}

TEST(TakeAnswers, ClaimValues) {
    TakeClaimResponse claim = TakeClaimResponse::Parse(
        R"({"success":true,"balance":1150.25,"play_count":12,"history_number":[17],"history_bonus":[2],)"
        R"("last_win_number":17,"last_bonus":2,"game_counter":9,"currentServerTimeStamp":1700000000,)"
        R"("nextDrawTimeStamp":1700000042})",
        kAmerican);
    ASSERT_TRUE(claim.answer.Ok()) << claim.answer.error;
    EXPECT_EQ(claim.balance, 1150.25);
    EXPECT_EQ(claim.playCount, 12);
    EXPECT_EQ(claim.lastWinNumber, 17);
    EXPECT_EQ(claim.lastBonus, 2);
    EXPECT_EQ(claim.gameCounter, 9);
    EXPECT_EQ(claim.serverTime, 1700000000);
    EXPECT_EQ(claim.nextDraw, 1700000042);
    EXPECT_TRUE(claim.clockStamped);
    // A claim without stamps still parses, so a caller has to look at clockStamped before using
    // the two times.
    EXPECT_FALSE(TakeClaimResponse::Parse(R"({"success":true,"balance":5})", kAmerican).clockStamped);
}

TEST(TakeAnswers, FormsInWireOrder) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // The fields are compared as an ordered list, so the right pairs in another order fail.
    EXPECT_EQ(TakeWinForm{"G-19"}.Fields(), (Fields{{"game_code", "G-19"}}));
    EXPECT_EQ(ClaimForm{"G-19"}.Fields(), (Fields{{"game_code", "G-19"}, {"action", "Claiming"}}));
}

}  // namespace
