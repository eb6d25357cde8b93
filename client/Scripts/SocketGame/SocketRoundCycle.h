// The round cycle every socket timer game follows, without engine types: the join by the time left, the
// second marks, one bet frame at the closing second, the result held until the draw and its grace, the
// settle after the show, the balance refresh and its outcomes, the network error and the one way out.
// Each input returns the steps for the controller to carry out; the stakes live in the shared betting
// rules it owns, of the variant the game's settings name.
// Once the way out is taken every later input is ignored, so a late frame or answer loads nothing.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Betting/SpinBetRules.h"
#include "SocketGame/SocketAction.h"
#include "SocketGame/SocketClock.h"
#include "SocketGame/SocketRoundSettings.h"
#include "SocketGame/TimerRoundMessage.h"

// What the session record holds when the scene starts.
struct SocketEntry {
    double playerCredit = 0;
    int gameCount = 0;
    int gameType = 0;
    std::string gameKey;
    std::string playerId;
    std::string agentId;
    std::string stockId;
};

// The round's share of the session record, for the controller to mirror after each step.
struct SocketRoundRecord {
    double playerCredit = 0;
    int totalBet = 0;
    int previousBetAmount = 0;
    double winAmount = 0;
    int winNumber = 0;
    int bonus = 1;
    int gameCount = 0;
    bool betSend = false;
    bool betAccepted = false;
    bool winReceived = false;
    std::vector<int> betArray;
    std::vector<int> historyWinNo;
    std::vector<int> historySide;
};

// Which controls take input.
struct SocketControls {
    bool positions = false;  // the table and the chips
    bool doubleBet = false;
    bool repeat = false;
    bool clear = false;
    bool remove = false;      // the roulette variant's Remove button
    bool eraserChip = false;  // the roulette variant's eraser chip
    bool info = false;
    bool close = false;
};

enum class SocketPhase {
    Connecting,
    Joining,
    Waiting,
    Open,
    Closed,
    Grace,
    Showing,
    Settled,
    Failed,
    Leaving
};

class SocketRoundCycle {
public:
    using WinValuesRule = std::function<std::vector<double>(std::span<const int> stakes)>;

    SocketRoundCycle(SocketRoundSettings settings, SocketClock& clock, WinValuesRule winValues = {});

    // Scene start: the table empty, the controls closed, the loading cover up.
    SocketActions Start(const SocketEntry& entry);

    // Connection.
    SocketActions OnOpened();
    SocketActions OnText(std::string_view text);
    SocketActions OnSocketError(std::string_view error);
    SocketActions OnSocketClosed(int code);
    // The controller tried to send the bet frame: false when the socket would not take it.
    SocketActions OnBetSent(bool sent);

    // Clock and delayed calls.
    SocketActions OnSecond(int seconds);
    SocketActions OnDelayed(std::string_view name);

    // The result show reached the matching card on `side`.
    SocketActions OnShowCompleted(std::string_view side);

    // Balance refresh.
    SocketActions OnRefreshAnswer(std::string_view body);
    SocketActions OnRefreshFailed(std::string_view error);

    // Betting (each acts only while betting is open).
    SocketActions Place(size_t position, int chip);
    SocketActions Remove(size_t position, int chip);
    SocketActions Clear();
    SocketActions Double();
    SocketActions Repeat();

    // Ways out.
    SocketActions ExitButton();
    SocketActions CloseThisGame();
    SocketActions SessionExpired();

    const SocketRoundSettings& Settings() const { return settings_; }
    const SpinBetRules& Book() const { return book_; }
    SocketPhase Phase() const { return phase_; }
    SocketControls Controls() const { return controls_; }
    SocketRoundRecord Record() const;
    const std::vector<int>& DealtCards() const { return dealt_; }
    int WinNumber() const { return winNumber_; }
    double WinAmount() const { return winAmount_; }
    float RemainingTime() const { return remainingTime_; }
    bool HasLeft() const { return leaving_; }

private:
    void Dispatch(const TimerRoundMessage& m, SocketActions& out);
    void Join(const TimerRoundMessage& m, SocketActions& out);
    void NewRound(const TimerRoundMessage& m, SocketActions& out);
    void StoreResult(const TimerRoundMessage& m, SocketActions& out);
    void BetPlaced(SocketActions& out);
    void ReadHistory(const TimerRoundMessage& m);
    void NewRoundStart(SocketActions& out);
    void EnableBettingConditions(SocketActions& out);
    void OpenBetting(SocketActions& out);
    void CloseControls(SocketActions& out);
    void RunMark(int mark, SocketActions& out);
    void Closing(SocketActions& out);
    void Draw(SocketActions& out);
    void SendValues(SocketActions& out);
    void StartShow(SocketActions& out);
    void WinStep(SocketActions& out);
    void LossStep(SocketActions& out);
    void RevealStep(SocketActions& out);
    void ShowNetworkError(SocketActions& out);
    void SetButtons(SocketActions& out);
    void Subscribe();
    void Unsubscribe();
    SocketActions AfterBet(const SpinBetResult& result);
    void Report(SpinBetReport report, SocketActions& out) const;
    SocketActions Leave(std::string scene, bool logClosing);
    void ApplyRefresh(double balance, int playCount);

    SocketRoundSettings settings_;
    SocketClock& clock_;
    WinValuesRule winValues_;
    SpinBetRules book_;
    SocketPhase phase_ = SocketPhase::Connecting;
    SocketControls controls_;
    SocketEntry entry_;

    // Round state.
    int serverTotalBet_ = 0;  // the result's "total_bet" until the next round
    double winAmount_ = 0;
    int winNumber_ = 0;
    int bonus_ = 1;
    int gameCount_ = 0;
    bool betSend_ = false;
    bool betDelivered_ = false;  // the bet frame left through an open socket
    bool betAccepted_ = false;
    bool winReceived_ = false;
    bool showPending_ = false;  // a result is being shown and not yet settled
    std::vector<int> dealt_;
    std::vector<int> historyWinNo_;
    std::vector<int> historySide_;
    float remainingTime_ = 0;

    // Clock and marks.
    bool joined_ = false;
    bool subscribed_ = false;
    std::optional<int> lastSecond_;
    std::set<int> marksRun_;  // this round's marks already carried out
    int round_ = 0;           // rounds opened since the join
    std::optional<int> refreshRound_;
    bool leaving_ = false;
};
