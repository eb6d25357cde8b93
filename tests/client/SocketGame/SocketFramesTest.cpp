// The socket frames on the wire: key order, where "win_values" goes, integers against numbers with
// fractions, the join frame's log line, and how a round message is read and when it is refused whole.
#include <gtest/gtest.h>

#include "SocketGame/BetValuesRequest.h"
#include "SocketGame/InitialStartRequest.h"
#include "SocketGame/TimerRoundMessage.h"

namespace {

// One bet for the tests to vary by the place of "win_values" and by whole or fractional numbers.
// 19.5 has a fraction and 120 has none, so the two ways of writing differ for both entries.
BetValuesRequest Bet(WinValuesPlace place, bool whole) {
    return {.uniqid = 7,
            .dev = 2,
            .totalBet = 20,
            .currentBalance = 980.5,
            .betValues = {0, 10, 10},
            .playerId = "p1",
            .agentId = "a1",
            .stockId = "s1",
            .place = place,
            .wholeWinValues = whole,
            .winValues = {19.5, 120}};
}

// The server needs the key, but LogText must leave it out so that it does not end up in a log; the
// other fields and their order are the same.
TEST(SocketFrames, JoinFrameCarriesTheKeyOnTheWireOnly) {
    const InitialStartRequest join{"secret-key", "p1", "a1", "s1"};
    EXPECT_EQ(
        join.Text(),
        R"({"purpose":"initial_start","game_key":"secret-key","player_id":"p1","agent_id":"a1","stock_id":"s1"})");
    EXPECT_EQ(join.LogText(),
              R"({"purpose":"initial_start","player_id":"p1","agent_id":"a1","stock_id":"s1"})");
}

// Compares whole strings, because the place of "win_values" is part of the format.
TEST(SocketFrames, BetFramePlacesWinValuesByGame) {
    const std::string head =
        R"({"purpose":"values","uniqid":7,"dev":2,"total_bet":20,"current_balance":980.5,"bet_values":[0,10,10],)";
    const std::string ids = R"("player_id":"p1","agent_id":"a1","stock_id":"s1")";
    // Without whole numbers 120 is written as 120.0; with them 19.5 becomes 20 and 120 loses its
    // point.
    EXPECT_EQ(Bet(WinValuesPlace::Last, false).Text(), head + ids + R"(,"win_values":[19.5,120.0]})");
    EXPECT_EQ(Bet(WinValuesPlace::AfterBetValues, true).Text(),
              head + R"("win_values":[20,120],)" + ids + "}");
    // With None the key is left out altogether, although the bet still holds win values.
    EXPECT_EQ(Bet(WinValuesPlace::None, false).Text(), head + ids + "}");
}

TEST(SocketFrames, MissingKeysReadZeroOrEmpty) {
    // A frame with nothing but its kind is valid, so a caller cannot take Ok() as proof that the
    // stamps or lists were sent.
    const TimerRoundMessage m = TimerRoundMessage::Parse(R"({"messsage":"start_timer"})", {}, false);
    ASSERT_TRUE(m.Ok());
    EXPECT_EQ(m.kind, "start_timer");
    EXPECT_EQ(m.nextDrawTimeStamp, 0);
    EXPECT_TRUE(m.history.empty());
    // The kind under "message" is not the kind.
    EXPECT_EQ(TimerRoundMessage::Parse(R"({"message":"start_timer"})", {}, false).kind, "");
}

TEST(SocketFrames, WinAmountKeepsItsFractionUnlessTheGameReadsWholeNumbers) {
    const std::string frame =
        R"({"messsage":"win_generated","numb":5,"win_amount":12.5,"distributing_cards":[1]})";
    const FrameChecks checks{.maxDealt = 51};
    EXPECT_DOUBLE_EQ(TimerRoundMessage::Parse(frame, checks, false).winAmount, 12.5);
    // Reading whole numbers drops the fraction, 12.5 to 12, whereas the outgoing win values turn
    // 19.5 into 20.
    EXPECT_DOUBLE_EQ(TimerRoundMessage::Parse(frame, checks, true).winAmount, 12);
}

TEST(SocketFrames, FramesTheGameCannotShowAreRefusedWhole) {
    // Results may run from 1 to 52, a side is 0 or 1, and at most 51 cards may be dealt.
    const FrameChecks ab{.resultMin = 1, .resultMax = 52, .sideCount = 2, .maxDealt = 51};
    std::string fiftyTwo = "[";
    // Builds [1,2,...,52]: every card is in range, so the count alone, one over the limit, must
    // cause the refusal.
    for (int i = 1; i <= 52; ++i) fiftyTwo += std::to_string(i) + (i < 52 ? "," : "]");
    struct Case {
        const char* frame;
        TimerRoundMessage::Problem problem;
    };
    using P = TimerRoundMessage::Problem;
    // Named rather than built inside the table, because the rows hold bare pointers and the text
    // must outlive them.
    const std::string tooMany =
        R"({"messsage":"win_generated","numb":3,"distributing_cards":)" + fiftyTwo + "}";
    // The rows separate the reasons: text that is no JSON object, a number sent as a string, which
    // is not converted, and values outside the checks. An empty deal is refused as well. In the
    // history -1 is accepted but 99 is not.
    const Case cases[] = {
        {R"({"messsage":"win_generated","numb":13,"distributing_cards":[26]})", P::None},
        {"", P::NotJson},
        {"[1,2]", P::NotJson},
        {R"({"messsage":"win_generated","numb":"13"})", P::WrongType},
        {R"({"messsage":"win_generated","numb":53,"distributing_cards":[1]})", P::OutOfRange},
        {R"({"messsage":"win_generated","numb":0,"distributing_cards":[1]})", P::OutOfRange},
        {R"({"messsage":"win_generated","numb":13,"distributing_cards":[]})", P::OutOfRange},
        {R"({"messsage":"win_generated","numb":13,"distributing_cards":[60]})", P::OutOfRange},
        {tooMany.c_str(), P::OutOfRange},
        {R"({"messsage":"start_timer","history":[3,-1],"sideHistory":[0,1]})", P::None},
        {R"({"messsage":"start_timer","history":[3,99]})", P::OutOfRange},
        {R"({"messsage":"start_timer","history":[3],"sideHistory":[2]})", P::OutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerRoundMessage::Parse(c.frame, ab, false).problem, c.problem) << c.frame;
}

}  // namespace
