// The round cycle every take game follows, as a state machine without engine types: the restore of the
// round a scene joins, the second marks of the round clock, opening and closing the bets, the bet send,
// the result fetch, the draw and its outcome, the take, the clock re-anchoring and the three ways out. Each
// input returns the steps for the controller to carry out (TakeAction); the stakes live in the bet book
// it owns. Once a way out is taken every later input is ignored, so a late answer loads no second scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Shell/RoundRecord.h"
#include "TakeGame/TakeAction.h"
#include "TakeGame/TakeAnimation.h"
#include "TakeGame/TakeBetBook.h"
#include "TakeGame/TakeButtonRules.h"
#include "TakeGame/TakeClaimResponse.h"
#include "TakeGame/TakeGameSettings.h"
#include "TakeGame/TakeResultFetch.h"
#include "TakeGame/TakeRoundSettings.h"
#include "TakeGame/TakeWinResponse.h"

// What the session record holds about the round when the scene starts, and the clock's exact remaining
// time then.
struct TakeEntry : RoundRecord {
    float remainingTime = 0;
};

class TakeRoundCycle {
public:
    // Betting opens at the scene's start with more than this left, after a round with at least this left.
    static constexpr int kOpenSeconds = 11;
    // At the start or after a claim with this little left the round's result is fetched at once.
    static constexpr int kLateSeconds = 5;

    TakeRoundCycle(TakeGameSettings betting, TakeRoundSettings round, std::vector<int> maxima = {});

    TakeActions Enter(const TakeEntry& entry);
    // Runs once a second, so it reuses one list: the steps are valid until the next second mark.
    const TakeActions& OnSecondMark(int second);

    // Controls. The betting operations themselves go to Book(), which acts only while betting is open.
    TakeActions BetButton();
    TakeActions TakeButton();
    TakeActions Exit();

    // Exchanges.
    TakeActions OnBetAnswer(std::string_view body);
    TakeActions OnBetFailed(std::string_view error);
    TakeActions OnResultArrived(const TakeWinResponse& result);
    // The fetch ended without a result: Expired or Failed.
    TakeActions OnFetchEnded(FetchStep step);
    TakeActions OnSpinFinished();
    // The take animation's figures for one frame; nothing once it is over or the claim has been answered.
    std::optional<TakeFigures> StepTakeAnimation(double dt);
    TakeActions OnClaimAnswer(std::string_view body, double networkDelay);
    TakeActions OnClaimFailed(std::string_view error);
    TakeActions OnResyncAnswer(std::string_view body, double networkDelay);
    TakeActions OnResyncFailed(std::string_view error);

    // The ways out of a failed request and of an expired session.
    TakeActions CloseThisGame();
    TakeActions SessionExpired();

    TakeBetBook& Book() { return book_; }
    const TakeBetBook& Book() const { return book_; }
    TakePhase Phase() const { return book_.Phase(); }
    // The round as the session record holds it after the last step; valid until the next call.
    const RoundRecord& Record() const;
    const TakeGameSettings& Betting() const { return betting_; }
    const TakeRoundSettings& Round() const { return round_; }
    float RemainingTime() const { return remainingTime_; }
    bool Spinning() const { return spinning_; }
    bool FetchRunning() const { return fetchRunning_; }
    bool BetInFlight() const { return betInFlight_; }
    bool HasLeft() const { return left_; }

private:
    void RunMark(int mark, TakeActions& out);
    void CloseBetting(TakeActions& out);
    void FetchAtFive(TakeActions& out);
    void Draw(TakeActions& out);
    void EnableBetting(TakeActions& out);
    void BetSendStep(TakeActions& out);
    void CallWinAccess(TakeActions& out);
    void RotateWheel(TakeActions& out);
    void ShowWin(TakeActions& out);
    void ShowLoss(TakeActions& out);
    void ApplyClaim(const TakeClaimResponse& claim, double networkDelay, TakeActions& out);
    void RestoreStakes(const TakeEntry& entry, TakeActions& out);
    void SetPhase(TakePhase phase, TakeActions& out);
    TakeActions Leave(std::string scene, bool click);
    bool WinWaits() const;

    TakeGameSettings betting_;
    TakeRoundSettings round_;
    TakeBetBook book_;
    RoundRecord record_;
    // Record()'s copy and OnSecondMark's steps, kept so that their storage is reused every second.
    mutable RoundRecord mirror_;
    TakeActions secondSteps_;
    int totalGameTime_ = 0;
    float remainingTime_ = 0;  // the last announced second (the exact time left before the first)
    std::optional<int> lastSecond_;
    std::optional<TakeAnimation> take_;
    bool spinning_ = false;
    bool fetchRunning_ = false;
    bool betInFlight_ = false;
    bool exiting_ = false;
    bool left_ = false;
};
