// The take round's steps: the restore, the marks, the exchanges' answers and the ways out.
#include "TakeGame/TakeRoundCycle.h"

#include <cmath>
#include <string>
#include <utility>

#include "Shell/LoggedAnswer.h"
#include "TakeGame/BetResponse.h"
#include "TakeGame/TakeSecondMarks.h"
#include "TakeGame/TimerAdjustResponse.h"
#include "platform/core/Log.h"

using Kind = TakeAction::Kind;
using platform::Log::Info;

namespace {

// Appends `more` behind `out`, so a message already queued for an answer comes before the step
// that leaves the scene.
TakeActions Then(TakeActions out, TakeActions more) {
    for (TakeAction& a : more) out.push_back(std::move(a));
    return out;
}

}  // namespace

// Members initialise in declaration order, so betting_ copies the parameter before book_ takes it
// by move. Declaring book_ ahead of betting_ would leave betting_ with moved-from settings.
TakeRoundCycle::TakeRoundCycle(TakeGameSettings betting, TakeRoundSettings round, std::vector<int> maxima)
    : betting_(betting), round_(std::move(round)), book_(std::move(betting), std::move(maxima)) {}

// The credit, the total, the previous bet and the stakes are kept current in the book, so they are
// laid over a copy of record_, whose own values for them date from Enter. Each call rewrites the
// same mirror_, so a caller that needs an older state must copy it.
const RoundRecord& TakeRoundCycle::Record() const {
    mirror_ = record_;
    mirror_.playerCredit = book_.Balance();
    mirror_.totalBet = book_.TotalBet();
    mirror_.previousBetAmount = book_.PreviousBetAmount();
    betting_.StoreStakes(book_.StoredBets(), mirror_);
    return mirror_;
}

// Both phases count because the amount won stays in record_ until ApplyClaim clears it. A claim
// still running at the 10 s mark therefore keeps the take message instead of the one for closed
// bets.
bool TakeRoundCycle::WinWaits() const {
    return Phase() == TakePhase::WinWaiting || Phase() == TakePhase::Claiming;
}

// Pairs the phase change with a Buttons step. Code that calls book_.SetPhase directly changes the
// phase without queuing that step.
void TakeRoundCycle::SetPhase(TakePhase phase, TakeActions& out) {
    book_.SetPhase(phase);
    out.push_back(TakeAction::Of(Kind::Buttons));
}

// ---- The scene's start ----

TakeActions TakeRoundCycle::Enter(const TakeEntry& e) {
    // A round of 15 s is refused and one of 16 s is played. Passing this check also keeps
    // totalGameTime_ above zero, which the clock fill divides by.
    if (e.totalGameTime <= TakeRoundSettings::kShortestRound) {
        platform::Log::Error("Take round: a round of " + std::to_string(e.totalGameTime) +
                             " s is too short to play");
        return CloseThisGame();
    }
    totalGameTime_ = e.totalGameTime;
    book_.SetBalance(e.playerCredit);
    // Copies only the RoundRecord part of the entry; the remaining time is a field of TakeEntry
    // and is kept in remainingTime_.
    record_ = e;
    // The flags of the steps still to come start clear; the book holds the figures and stakes.
    record_.winReceived = record_.wheelRotationWait = record_.gameCounterUpdated = false;
    remainingTime_ = e.remainingTime;
    // Rounding up keeps the next whole second ahead: with 10.4 s left this holds 11, so announcing
    // 10 counts as passing the close-betting mark.
    lastSecond_ = static_cast<int>(std::ceil(e.remainingTime));

    TakeActions out;
    if (round_.clockFill)
        out.push_back(TakeAction::Fill(TakeRoundSettings::ClockFillOf(e.remainingTime, totalGameTime_)));
    if (round_.IsOutcome(e.winNumber)) out.push_back(TakeAction::Rest(e.winNumber));
    out.push_back(TakeAction::Of(Kind::History));
    out.push_back(TakeAction::Of(Kind::Stakes));
    out.push_back(TakeAction::Of(Kind::Figures));
    // Closed is the starting point; the branches below move on from it when a win, a bet or enough
    // time allows.
    SetPhase(TakePhase::Closed, out);
    // A win waiting to be taken is known by its amount alone: the loader may have set both bet flags
    // false (no stake this round), and Take must still claim it or the round would stall.
    if (e.winAmount > 0) {
        // This branch returns before the late fetch below, so a waiting win holds back the next
        // result even when the scene starts with 3 s left.
        if (e.totalBet > 0) RestoreStakes(e, out);
        out.push_back(TakeAction::Message(betting_.messages.takeToBet));
        SetPhase(TakePhase::WinWaiting, out);
        return out;
    }
    if (e.totalBet > 0) {
        RestoreStakes(e, out);
        out.push_back(TakeAction::Message(betting_.messages.betAccepted));
        book_.SetPhase(TakePhase::Accepted);
    } else if (e.remainingTime > kOpenSeconds) {
        // The test is strict on the exact time: 11.5 s opens betting, while 11.0 s leaves it
        // closed for the rest of this round.
        EnableBetting(out);
    }
    // With 4 s left, lastSecond_ is already 4 and the countdown will not pass 5 again in this
    // round, so the fetch has to start here. It follows the restore so that an Accepted phase can
    // move on to Fetching.
    if (e.remainingTime <= kLateSeconds) CallWinAccess(out);
    return out;
}

// A refusal by LoadStored is logged and does not stop the entry: ShowStored and both redraw steps
// run either way.
void TakeRoundCycle::RestoreStakes(const TakeEntry& e, TakeActions& out) {
    if (!book_.LoadStored(betting_.StoredStakes(e), e.previousBetAmount))
        platform::Log::Warning("Take round: the stored bets do not fit the table or their total " +
                               std::to_string(e.previousBetAmount));
    book_.ShowStored();
    out.push_back(TakeAction::Of(Kind::Stakes));
    out.push_back(TakeAction::Of(Kind::Figures));
}

// ---- The second marks ----

const TakeActions& TakeRoundCycle::OnSecondMark(int second) {
    TakeActions& out = secondSteps_;
    out.clear();
    if (left_) return out;
    out.push_back(TakeAction::Clock(round_.ClockTextOf(second)));
    if (round_.clockFill)
        out.push_back(TakeAction::Fill(TakeRoundSettings::ClockFillOf(second, totalGameTime_)));
    // The old second is taken out before the new one is stored, since the marks are worked out
    // from the pair. From here on remainingTime_ holds whole seconds, which ShowLoss and
    // ApplyClaim compare with the opening limit.
    const std::optional<int> previous = std::exchange(lastSecond_, second);
    remainingTime_ = static_cast<float>(second);
    const bool resyncSecond = round_.IsResyncSecond(second);
    // Re-anchoring the clock announces this second again; the flag keeps the request to one.
    if (resyncSecond && !record_.gameCounterUpdated) {
        record_.gameCounterUpdated = true;
        out.push_back(TakeAction::Of(Kind::ResyncClock));
    }
    // A jump from 11 to 4 runs the 10 mark and then the 5 mark. That order lets chips left on the
    // table be sent before the result is asked for.
    for (int mark : TakeSecondMarks::Passed(previous, second)) {
        RunMark(mark, out);
        if (left_) return out;
    }
    // The flag clears on the first second that is not a resync second. With marks at 60 and 30,
    // the request at 60 sets it, 59 clears it, and 30 can ask again.
    if (!resyncSecond) record_.gameCounterUpdated = false;
    if (round_.hasBlink) out.push_back(TakeAction::Blink(TakeRoundSettings::BlinkShown(second)));
    // Asked after the marks, so a draw that has just started the spin at 0 already silences the
    // tick in games that tick unless spinning.
    if (round_.Ticks(second, spinning_)) out.push_back(TakeAction::Play(TakeSound::Tick));
    return out;
}

void TakeRoundCycle::RunMark(int mark, TakeActions& out) {
    switch (mark) {
        case TakeSecondMarks::kCloseBetting:
            return CloseBetting(out);
        case TakeSecondMarks::kFetchResult:
            return FetchAtFive(out);
        case TakeSecondMarks::kDraw:
            return Draw(out);
        default:
            return;
    }
}

// Unsent chips take the send path and return early, which leaves the phase at Sending. Otherwise
// only Open turns into Closed; a phase such as Accepted or WinWaiting is kept, and the buttons are
// refreshed all the same.
void TakeRoundCycle::CloseBetting(TakeActions& out) {
    out.push_back(TakeAction::At(TakeHook::BettingClosing));
    // Chips left on the table go to the server by themselves.
    if (book_.TotalBet() > 0 && !record_.betAccepted && !record_.betSend && !betInFlight_)
        return BetSendStep(out);
    SetPhase(Phase() == TakePhase::Open ? TakePhase::Closed : Phase(), out);
    out.push_back(
        TakeAction::Message(WinWaits() ? betting_.messages.takeToBet : betting_.messages.noMoreBet));
}

void TakeRoundCycle::FetchAtFive(TakeActions& out) {
    // A waiting win holds the cycle; and one fetch per round: none beside a running one or after the result.
    if (record_.winAmount > 0 || fetchRunning_ || record_.winReceived) return;
    CallWinAccess(out);
}

// The result and the draw can come in either order, and whichever is second starts the spin. The
// clock restarts for the next round in both cases, without waiting for the result.
void TakeRoundCycle::Draw(TakeActions& out) {
    if (record_.winReceived) {
        RotateWheel(out);
    } else {
        record_.wheelRotationWait = true;  // the result spins the wheel the moment it arrives
    }
    out.push_back(TakeAction::Restart(totalGameTime_));
}

// ---- Betting opens and the bets go ----

void TakeRoundCycle::EnableBetting(TakeActions& out) {
    // With no credit the phase is set to Closed rather than left alone, and the opening hook does
    // not run.
    if (book_.Balance() <= 0) {
        out.push_back(TakeAction::Message(betting_.messages.topUp));
        SetPhase(TakePhase::Closed, out);
        return;
    }
    out.push_back(TakeAction::At(TakeHook::BettingOpening));
    out.push_back(TakeAction::Message(betting_.messages.bettingOpen));
    SetPhase(TakePhase::Open, out);
}

// The click sound is queued ahead of the send steps. A press that the rules refuse returns an
// empty list and makes no sound.
TakeActions TakeRoundCycle::BetButton() {
    if (left_ || exiting_ || !TakeButtonRules::BetButtonSends(book_.RoundState()) || record_.betAccepted)
        return {};
    TakeActions out{TakeAction::Play(TakeSound::ButtonClick)};
    BetSendStep(out);
    return out;
}

void TakeRoundCycle::BetSendStep(TakeActions& out) {
    // The checks are repeated here because CloseBetting also calls this step without going through
    // the button. The two flags differ in life: betInFlight_ ends with the answer, while betSend
    // stays set until ShowLoss or ApplyClaim starts a new round.
    if (exiting_ || book_.TotalBet() <= 0 || record_.betAccepted || record_.betSend || betInFlight_) return;
    // Marked before anything is sent, so neither the Bet button nor a mark can start a second send.
    record_.betSend = true;
    betInFlight_ = true;
    out.push_back(TakeAction::At(TakeHook::BetSending));
    SetPhase(TakePhase::Sending, out);
    out.push_back(TakeAction::Of(Kind::SendBet));
}

TakeActions TakeRoundCycle::OnBetAnswer(std::string_view body) {
    // An answer with no send under way is dropped, so a repeated one cannot store the bet twice.
    if (left_ || !betInFlight_) return {};
    betInFlight_ = false;
    Info("Bet send response.." + LoggedAnswer(body));
    TakeActions out{TakeAction::Message("")};
    const ServerAnswer answer = BetResponse::Parse(body);
    switch (answer.kind) {
        case ServerAnswerKind::Success:
            out.push_back(TakeAction::Message(betting_.messages.betAccepted));
            record_.betAccepted = record_.betSend = true;
            book_.StoreAccepted();
            // The answer may come late: a bet sent at 10 can be answered after the wheel has
            // started at 0. Only a phase still at Sending moves to Accepted, so Spinning is not
            // pulled back.
            if (Phase() == TakePhase::Sending) book_.SetPhase(TakePhase::Accepted);
            return out;
        case ServerAnswerKind::Expired:
            return Then(std::move(out), SessionExpired());
        case ServerAnswerKind::Unreadable:
            Info(answer.error);
            [[fallthrough]];
        // Every kind other than Success and Expired ends in the lobby; an unreadable answer logs
        // its parse error first.
        default:
            return Then(std::move(out), CloseThisGame());
    }
}

TakeActions TakeRoundCycle::OnBetFailed(std::string_view error) {
    if (left_) return {};
    Info("Bet sending error....." + std::string(error));
    return CloseThisGame();
}

// ---- The result and the draw ----

void TakeRoundCycle::CallWinAccess(TakeActions& out) {
    // One fetch runs at a time. Starting with exactly 5 s left calls this from Enter, and the mark
    // at 5 may then be announced as well.
    if (fetchRunning_) return;
    fetchRunning_ = true;
    out.push_back(TakeAction::Message(betting_.messages.noMoreBet));
    // A phase of Sending is left as it is, because OnBetAnswer looks for it to tell that the bet
    // was still waiting for its answer.
    if (Phase() == TakePhase::Closed || Phase() == TakePhase::Accepted) book_.SetPhase(TakePhase::Fetching);
    out.push_back(TakeAction::Of(Kind::FetchResult));
}

TakeActions TakeRoundCycle::OnResultArrived(const TakeWinResponse& result) {
    // A result is taken only while a fetch is running, so a second arrival cannot overwrite the
    // round's figures or start another spin.
    if (left_ || !fetchRunning_) return {};
    fetchRunning_ = false;
    record_.winReceived = true;
    record_.winAmount = result.winAmount;
    record_.winNumber = result.winNumber;
    record_.bonus = result.bonus;
    record_.historyWinNo = result.historyNumber;
    record_.historyBonus = result.historyBonus;
    TakeActions out;
    // Set when Draw came first. Clearing it before the spin uses up the wait; without it the
    // result is only stored and Draw spins at 0.
    if (record_.wheelRotationWait) {  // the draw has passed: spin now
        record_.wheelRotationWait = false;
        RotateWheel(out);
    }
    return out;
}

TakeActions TakeRoundCycle::OnFetchEnded(FetchStep step) {
    if (left_) return {};
    // Cleared before the step is looked at, so an ending that is neither Expired nor Failed leaves
    // the way open for another fetch.
    fetchRunning_ = false;
    if (step == FetchStep::Expired) return SessionExpired();
    if (step == FetchStep::Failed) return CloseThisGame();
    return {};
}

void TakeRoundCycle::RotateWheel(TakeActions& out) {
    // The guard allows one spin until OnSpinFinished. The message depends on the stakes: an empty
    // table gets the amusement text, any stake the real-game text.
    if (spinning_) return;
    spinning_ = true;
    out.push_back(TakeAction::Message(book_.TotalBet() <= 0 ? betting_.messages.amusement
                                                            : betting_.messages.realGame));
    out.push_back(TakeAction::At(TakeHook::SpinStarting));
    book_.SetPhase(TakePhase::Spinning);
    out.push_back(TakeAction::Spin(record_.winNumber));
}

TakeActions TakeRoundCycle::OnSpinFinished() {
    if (left_ || !spinning_) return {};
    spinning_ = false;
    TakeActions out{TakeAction::At(TakeHook::OutcomeShowing), TakeAction::Of(Kind::History)};
    // Cleared once the outcome shows; left set, it would make FetchAtFive skip the next round's
    // result and Draw spin on the old one.
    record_.winReceived = false;
    // A bonus of 1 shows no popup; 2 is the lowest that does. It is queued ahead of the win or
    // loss steps.
    if (round_.hasBonusPopup && record_.bonus > 1) out.push_back(TakeAction::Bonus(record_.bonus));
    if (record_.winAmount > 0) {
        ShowWin(out);
    } else {
        ShowLoss(out);
    }
    return out;
}

void TakeRoundCycle::ShowWin(TakeActions& out) {
    // The stakes stay on the table and betting stays closed until the win is taken.
    out.push_back(TakeAction::Of(Kind::Vibrate));
    out.push_back(TakeAction::Play(TakeSound::Win));
    out.push_back(TakeAction::Of(Kind::Figures));
    out.push_back(TakeAction::Message(betting_.messages.youWin));
    // winAmount stays above zero while the phase waits here, and that amount is what makes
    // FetchAtFive hold back until the claim is applied.
    SetPhase(TakePhase::WinWaiting, out);
    out.push_back(TakeAction::At(TakeHook::WinShown));
    if (round_.StartsCoinShower(record_.bonus)) out.push_back(TakeAction::Of(Kind::CoinShower));
}

void TakeRoundCycle::ShowLoss(TakeActions& out) {
    out.push_back(TakeAction::Play(TakeSound::Lose));
    // Both flags must be clear before betting opens again below, or BetSendStep would refuse the
    // next round's stakes.
    record_.betAccepted = record_.betSend = false;
    book_.ResetTable();
    out.push_back(TakeAction::ResetStakes());
    out.push_back(TakeAction::Of(Kind::Figures));
    SetPhase(TakePhase::Closed, out);
    out.push_back(TakeAction::Message(betting_.messages.gameOver));
    // remainingTime_ is a whole second here, so 11 opens betting while 10 does not, the closing
    // mark having been reached already.
    if (remainingTime_ >= kOpenSeconds) EnableBetting(out);
}

// ---- Taking a win ----

TakeActions TakeRoundCycle::TakeButton() {
    // One press pays once: from here until the answer the phase is Claiming and Take is disabled.
    if (left_ || exiting_ || !TakeButtonRules::TakeButtonClaims(book_.RoundState()) ||
        !(record_.winAmount > 0))
        return {};
    TakeActions out{TakeAction::Play(TakeSound::ButtonClick)};
    SetPhase(TakePhase::Claiming, out);
    out.push_back(TakeAction::Play(TakeSound::Take));
    // A win of 12.75 is counted down as 12 in games that read whole amounts and as 12.75 in the
    // others.
    const double win = round_.wholeWinAmount ? std::trunc(record_.winAmount) : record_.winAmount;
    // The animation works on its own copies of the win and the balance. The book's balance changes
    // only when ApplyClaim sets the server's figure.
    take_.emplace(win, book_.Balance());
    out.push_back(TakeAction::Of(Kind::StartTake));
    return out;
}

std::optional<TakeFigures> TakeRoundCycle::StepTakeAnimation(double dt) {
    if (!take_) return std::nullopt;
    std::optional<TakeFigures> figures = take_->Step(dt);
    // The end of the animation leaves the phase at Claiming; the answer to the claim is what
    // finishes the take.
    if (!figures) take_.reset();
    return figures;
}

TakeActions TakeRoundCycle::OnClaimAnswer(std::string_view body, double networkDelay) {
    // The second marks do not disturb Claiming: the unclaimed amount blocks the fetch at 5, and
    // closing the bets keeps the phase. A second answer finds another phase and is ignored.
    if (left_ || Phase() != TakePhase::Claiming) return {};
    // The animation ends here, however far it got, so its last frame never covers the server's balance.
    take_.reset();
    Info("take call response.." + LoggedAnswer(body));
    TakeActions out{TakeAction::Message(betting_.messages.claimSuccessful)};
    const TakeClaimResponse claim = TakeClaimResponse::Parse(body, round_);
    switch (claim.answer.kind) {
        case ServerAnswerKind::Success:
            ApplyClaim(claim, networkDelay, out);
            return out;
        case ServerAnswerKind::Expired:
            return Then(std::move(out), SessionExpired());
        case ServerAnswerKind::Unreadable:
            Info(claim.answer.error);
            out.push_back(TakeAction::Message(""));
            return Then(std::move(out), CloseThisGame());
        default:
            return Then(std::move(out), CloseThisGame());
    }
}

void TakeRoundCycle::ApplyClaim(const TakeClaimResponse& claim, double networkDelay, TakeActions& out) {
    // The server's balance replaces the old one instead of the win being added to it, so the win
    // cannot be counted twice.
    book_.SetBalance(claim.balance);
    record_.gameCount = claim.playCount;
    // Ends the hold on the cycle: TakeButton no longer claims, and FetchAtFive may ask for results
    // again.
    record_.winAmount = 0;
    book_.ResetTable();
    // If the clock reached 0 while the win waited, Draw left wheelRotationWait set. Clearing it
    // keeps the next result from spinning the wheel before its own draw.
    record_.betAccepted = record_.winReceived = record_.wheelRotationWait = record_.betSend = false;
    record_.historyWinNo = claim.historyNumber;
    record_.historyBonus = claim.historyBonus;
    record_.winNumber = claim.lastWinNumber;
    record_.bonus = claim.lastBonus;
    out.push_back(TakeAction::Rest(record_.winNumber));
    record_.gameCounter = claim.gameCounter;
    if (claim.clockStamped)
        out.push_back(TakeAction::Sync(claim.serverTime, claim.nextDraw, networkDelay));
    else
        Info("The claim answer has no clock stamps: the round clock runs on");
    out.push_back(TakeAction::ResetStakes());
    out.push_back(TakeAction::Of(Kind::Figures));
    out.push_back(TakeAction::Of(Kind::History));
    SetPhase(TakePhase::Closed, out);
    // From 6 to 10 s neither branch runs and the mark at 5 will fetch. At 3 s that mark has
    // already passed while the win blocked it, so the fetch starts here.
    if (remainingTime_ >= kOpenSeconds) {
        EnableBetting(out);
    } else if (remainingTime_ <= kLateSeconds) {
        CallWinAccess(out);  // this round's result
    }
}

TakeActions TakeRoundCycle::OnClaimFailed(std::string_view error) {
    if (left_) return {};
    take_.reset();
    Info("Bet sending error....." + std::string(error));
    return CloseThisGame();
}

// ---- The clock re-synchronisation ----

TakeActions TakeRoundCycle::OnResyncAnswer(std::string_view body, double networkDelay) {
    if (left_) return {};
    Info("timer update response.." + LoggedAnswer(body));
    const TimerAdjustResponse answer = TimerAdjustResponse::Parse(body);
    // Only an expired session ends the game here. An unreadable or refused answer returns no
    // steps, and play goes on with the clock unchanged.
    switch (answer.answer.kind) {
        case ServerAnswerKind::Success:
            return {TakeAction::Sync(answer.serverTime, answer.nextDraw, networkDelay)};
        case ServerAnswerKind::Expired:
            return SessionExpired();
        case ServerAnswerKind::Unreadable:
            Info(answer.answer.error);  // the clock runs on as it was
            return {};
        default:
            return {};
    }
}

TakeActions TakeRoundCycle::OnResyncFailed(std::string_view error) {
    if (left_) return {};
    Info("timer update error.." + std::string(error));
    // Goes through Leave directly, so no click is played even in games whose closeClick is set.
    return Leave("Lobby", false);
}

// ---- The ways out ----

TakeActions TakeRoundCycle::Exit() {
    if (left_ || exiting_) return {};
    switch (round_.exit) {
        case ExitStyle::ClickAndClose:
            return Then({TakeAction::Play(TakeSound::ExitClick)}, CloseThisGame());
        case ExitStyle::SoundAndWait:
            // The game runs on while the exit sound plays, but the player chose to leave: nothing more is
            // staked, sent or taken, and a second press is ignored.
            exiting_ = true;
            // left_ stays false during the wait, so second marks and answers are still handled;
            // exiting_ blocks the Bet and Take buttons and the automatic send at 10.
            book_.Leave();
            return {TakeAction::Of(Kind::StopSounds), TakeAction::Of(Kind::Buttons),
                    TakeAction::Play(TakeSound::Exit), TakeAction::LeaveFor("Lobby", false, round_.exitWait)};
        default:
            return Leave("Lobby", false);
    }
}

// The preset's closeClick decides whether leaving for the lobby clicks; an expired session goes to
// the login scene without one.
TakeActions TakeRoundCycle::CloseThisGame() {
    return Leave("Lobby", round_.closeClick);
}

TakeActions TakeRoundCycle::SessionExpired() {
    return Leave("Login", false);
}

// The common gate for leaving: the first call sets left_ and returns the scene step, and later
// calls return nothing. Dropping take_ also stops the animation, since StepTakeAnimation does not
// check left_.
TakeActions TakeRoundCycle::Leave(std::string scene, bool click) {
    if (left_) return {};
    left_ = true;
    take_.reset();
    return {TakeAction::LeaveFor(std::move(scene), click)};
}
