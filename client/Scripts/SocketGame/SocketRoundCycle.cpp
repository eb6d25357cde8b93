// The socket round's steps, in the order the round meets them.
#include "SocketGame/SocketRoundCycle.h"

#include <array>

#include "Betting/SpinButtonRules.h"
#include "RoundClock/SecondMarks.h"
#include "Shell/SmartLoadResponse.h"
#include "SocketGame/BetValuesRequest.h"
#include "SocketGame/InitialStartRequest.h"
#include "SocketGame/RoundSummary.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/net/WebSocketCloseCode.h"

namespace {

using Kind = SocketAction::Kind;

// The seven names below are timer keys: each goes out in a Schedule step and comes back through
// OnDelayed, which compares it with the same constants. The grace and join keys also serve Cancel,
// so all uses must share one spelling.
constexpr std::string_view kShowAfterGrace = "waitAndThenStartCardShows";
constexpr std::string_view kBetAccepted = "ShowBetAcceptedMessage";
constexpr std::string_view kWinStep = "delayedCallWithWin";
constexpr std::string_view kLossStep = "delayedCallWithoutWin";
constexpr std::string_view kReveal = "PlayWinPosColourSound";
constexpr std::string_view kRefresh = "serverDataUpdate";
constexpr std::string_view kJoinTimeout = "joinTimeout";

// Keeps long frames from flooding the log while still telling their real size: with a limit of 5,
// "abcdefgh" becomes "abcde... (8 bytes)", and a text of exactly 5 comes back whole.
std::string Truncated(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

// The parameter is moved into settings_ first and book_ is then built from the member, so
// settings_ must stay declared before book_ in the class. The clock is held by reference and has
// to outlive the cycle.
SocketRoundCycle::SocketRoundCycle(SocketRoundSettings settings, SocketClock& clock, WinValuesRule winValues)
    : settings_(std::move(settings)),
      clock_(clock),
      winValues_(std::move(winValues)),
      book_(settings_.betting, settings_.Maxima(), settings_.minima) {}

// ---- Scene start and connection ----

SocketActions SocketRoundCycle::Start(const SocketEntry& entry) {
    entry_ = entry;
    gameCount_ = entry.gameCount;
    book_.SetBalance(entry.playerCredit);
    // The repeat starts empty (the book's stored bet is all 0): another visit's bet is not this table's.
    historyWinNo_.assign(static_cast<size_t>(settings_.historyLength), settings_.historyEmpty);
    // Both history lists get the same length here. ReadHistory bounds its index by historyWinNo_
    // alone and writes to both, so they must not differ in size.
    historySide_.assign(static_cast<size_t>(settings_.historyLength), 0);
    SocketActions out{SocketAction::Cover(true), SocketAction::Of(Kind::Stakes),
                      SocketAction::Of(Kind::Figures)};
    CloseControls(out);
    // CloseControls leaves the close flag as it finds it, so the exit is opened here explicitly:
    // the player can leave while the connection is still being made.
    controls_.close = true;
    out.push_back(SocketAction::Of(Kind::Controls));
    return out;
}

// Opening the socket does not seat the player: joined_ stays false until the server answers. The
// timeout scheduled with the request turns a silent server into the network error.
SocketActions SocketRoundCycle::OnOpened() {
    if (leaving_) return {};
    platform::Log::Info("WebSocket Connected");
    phase_ = SocketPhase::Joining;
    const InitialStartRequest join{entry_.gameKey, entry_.playerId, entry_.agentId, entry_.stockId};
    return {SocketAction::Cover(false), SocketAction::Send(join.Text(), "SEND: " + join.LogText()),
            SocketAction::Schedule(std::string(kJoinTimeout), settings_.joinTimeout)};
}

SocketActions SocketRoundCycle::OnText(std::string_view text) {
    if (leaving_) return {};
    // The size is checked before the text is logged or parsed, so an oversized frame costs only a
    // warning and changes no round state.
    if (text.size() > settings_.maxFrameBytes) {
        platform::Log::Warning("Frame of " + std::to_string(text.size()) + " bytes dropped");
        return {};
    }
    platform::Log::Info("RECEIVED: " + Truncated(text, settings_.logChars));
    const TimerRoundMessage m = TimerRoundMessage::Parse(text, settings_.checks, settings_.wholeWinAmount);
    // Each parse problem drops the whole frame before Dispatch, so no round field is filled from a
    // half-read message. The round simply goes on with what it had.
    switch (m.problem) {
        case TimerRoundMessage::Problem::NotJson:
            platform::Log::Info("Invalid JSON received");
            return {};
        case TimerRoundMessage::Problem::WrongType:
            platform::Log::Info("Socket JSON Error: " + m.error);
            return {};
        case TimerRoundMessage::Problem::OutOfRange:
            platform::Log::Warning("Frame dropped: " + m.error);
            return {};
        case TimerRoundMessage::Problem::None:
            break;
    }
    SocketActions out;
    Dispatch(m, out);
    return out;
}

void SocketRoundCycle::Dispatch(const TimerRoundMessage& m, SocketActions& out) {
    // Failed is final for incoming frames: a late round start must not reopen betting behind the
    // error panel. A kind that matches none of the tests below is ignored without a log line.
    if (phase_ == SocketPhase::Failed) return;
    if (m.kind == "initial_start") return Join(m, out);
    if (m.kind == "start_timer") return NewRound(m, out);
    // Before the join the player sits at no round: its result or acceptance is not theirs to show or credit.
    if (!joined_ && (m.kind == "win_generated" || m.kind == "bet_placed")) {
        platform::Log::Warning("Frame before the join ignored: " + m.kind);
        return;
    }
    if (m.kind == "win_generated") return StoreResult(m, out);
    if (m.kind == "bet_placed") return BetPlaced(out);
}

// An error and the close that follows it both lead to ShowNetworkError. The first call sets
// Failed, so the second adds no steps.
SocketActions SocketRoundCycle::OnSocketError(std::string_view error) {
    if (leaving_) return {};
    platform::Log::Info("WebSocket IO Error: " + std::string(error));
    SocketActions out;
    ShowNetworkError(out);
    return out;
}

SocketActions SocketRoundCycle::OnSocketClosed(int code) {
    platform::Log::Info("WebSocket Closed: " + platform::CloseCodeName(code));
    // A close is expected once the player is leaving, so it is only logged. At any other time it
    // counts as a lost connection, whatever the code.
    if (leaving_) {
        platform::Log::Info("Socket closed normally while leaving game.");
        return {};
    }
    SocketActions out;
    ShowNetworkError(out);
    return out;
}

// ---- Join and new round ----

void SocketRoundCycle::Join(const TimerRoundMessage& m, SocketActions& out) {
    out.push_back(SocketAction::Cancel(std::string(kJoinTimeout)));
    // The clock must be synced before Remaining is read below, since the choice of entry state
    // rests on the time left by the server's two stamps.
    clock_.Sync(m.currentServerTimeStamp, m.nextDrawTimeStamp);
    ReadHistory(m);
    out.push_back(SocketAction::Of(Kind::History));
    lastSecond_.reset();
    // A join repeated, or one after a round has started, only re-anchors the clock and the history.
    if (joined_) return;
    joined_ = true;
    winNumber_ = m.winNo;
    out.push_back(SocketAction::RestOn(m.winNo));
    const float r = clock_.Remaining();
    remainingTime_ = r;
    out.push_back(SocketAction::ClockVisible(r >= settings_.lateJoinBound));
    // Too late for this round: the clock stays hidden and unsubscribed, so OnSecond returns
    // nothing and no mark can fire. The player waits under the popup until the next start_timer,
    // where NewRound subscribes and opens betting.
    if (r < settings_.lateJoinBound) {
        phase_ = SocketPhase::Waiting;
        out.push_back(SocketAction::Popup("wait"));
        controls_.info = true;
        out.push_back(SocketAction::Of(Kind::Controls));
        return;
    }
    Subscribe();
    if (r >= settings_.openBound) {
        // Joining exactly on the last-call second announces nothing here. Otherwise the two tests
        // are independent: with a last call at 15 and a placeBetBound of 20, joining at 30 invites
        // bets, at 12 gives the last call, and at 18 stays quiet. Betting opens in all three
        // cases.
        if (r != static_cast<float>(settings_.lastCallSecond)) {
            if (r > settings_.placeBetBound) {
                out.push_back(SocketAction::Play(SocketSound::PlaceYourBet));
                out.push_back(SocketAction::Dialogue("placebet"));
            }
            if (r < static_cast<float>(settings_.lastCallSecond)) {
                out.push_back(SocketAction::Play(SocketSound::LastChance));
                out.push_back(SocketAction::Popup("lastcall"));
            }
        }
        EnableBettingConditions(out);
        return;
    }
    // Below openBound the player only watches: the clock runs but betting is not opened. If the
    // closing second is still ahead its mark will announce the close; if it has already gone by,
    // the announcement is made now.
    phase_ = SocketPhase::Closed;
    if (r >= static_cast<float>(settings_.closingSecond)) return;
    out.push_back(SocketAction::Play(SocketSound::NoMoreBet));
    out.push_back(SocketAction::Popup("nomorebet"));
    out.push_back(SocketAction::Dialogue("nomorebet"));
}

void SocketRoundCycle::NewRound(const TimerRoundMessage& m, SocketActions& out) {
    platform::Log::Info("START TIMER RECEIVED");
    if (!joined_) {
        // A round start before the join answer: it is the join.
        out.push_back(SocketAction::Cancel(std::string(kJoinTimeout)));
        joined_ = true;
    }
    // The old subscription ends before the clock is re-anchored, and lastSecond_ is emptied before
    // the new one starts, so the first tick of this round is not compared with the last second of
    // the previous round.
    Unsubscribe();
    if (settings_.readsLastWinNo) winNumber_ = m.lastWinNo;
    out.push_back(SocketAction::ClockVisible(true));
    clock_.Sync(m.currentServerTimeStamp, m.nextDrawTimeStamp);
    lastSecond_.reset();
    Subscribe();
    ReadHistory(m);
    out.push_back(SocketAction::Of(Kind::History));
    NewRoundStart(out);
}

// Settles what the old round still owes, then wipes it. The credits below read winAmount_,
// betDelivered_ and the table, so they must come before the resets.
void SocketRoundCycle::NewRoundStart(SocketActions& out) {
    // A grace timer left running would fire in the new round, find winReceived_ reset to false and
    // raise the network error in a healthy game.
    out.push_back(SocketAction::Cancel(std::string(kShowAfterGrace)));
    for (Kind kind : {Kind::HideWin, Kind::HidePopup, Kind::HideBonus, Kind::ResetShow})
        out.push_back(SocketAction::Of(kind));
    // A result whose show a new round cut short is still the player's: credited now, then refreshed.
    if (showPending_ || (winReceived_ && phase_ == SocketPhase::Grace)) {
        book_.SetBalance(book_.Balance() + winAmount_);
        out.push_back(SocketAction::Of(Kind::StartRefresh));
        // round_ is raised further down, so the refresh is tagged with the number the new round
        // will have: if round 4 is ending, both values become 5 and ApplyRefresh sees no move.
        refreshRound_ = round_ + 1;
    }
    // Stakes that never reached the server go back to the credit rather than vanish with the table.
    if (book_.TotalBet() > 0 && !betDelivered_) book_.SetBalance(book_.Balance() + book_.TotalBet());
    showPending_ = false;
    betAccepted_ = winReceived_ = betSend_ = betDelivered_ = false;
    winAmount_ = 0;
    bonus_ = 1;
    serverTotalBet_ = 0;
    dealt_.clear();
    book_.ResetTable();
    // Without this the marks of the last round would still count as done, and neither the last
    // call, the closing nor the draw would run again.
    marksRun_.clear();
    ++round_;
    out.push_back(SocketAction::Of(Kind::Figures));
    out.push_back(SocketAction::Of(Kind::Stakes));
    out.push_back(SocketAction::Play(SocketSound::PlaceYourBet));
    out.push_back(SocketAction::Dialogue("placebet"));
    EnableBettingConditions(out);
}

// The lists keep the length set in Start. With 10 slots and 3 received entries, slots 0 to 2 are
// overwritten and 3 to 9 keep their old values; entries beyond the tenth are dropped. A win number
// without a matching side gets side 0.
void SocketRoundCycle::ReadHistory(const TimerRoundMessage& m) {
    const size_t n = std::min(m.history.size(), historyWinNo_.size());
    for (size_t i = 0; i < n; ++i) {
        historyWinNo_[i] = m.history[i];
        historySide_[i] = i < m.sideHistory.size() ? m.sideHistory[i] : 0;
    }
}

// ---- Controls ----

void SocketRoundCycle::EnableBettingConditions(SocketActions& out) {
    // A balance too short to play closes the table and says so, yet the info and close buttons
    // open in both cases, so the player can still leave. This runs at the join and again at each
    // new round.
    if (!book_.CanOpen()) {
        phase_ = SocketPhase::Closed;
        book_.Close();
        Report(SpinBetReport::ShortBalance, out);
        controls_.positions = false;
    } else {
        OpenBetting(out);
    }
    controls_.info = controls_.close = true;
    out.push_back(SocketAction::Of(Kind::Controls));
}

void SocketRoundCycle::OpenBetting(SocketActions& out) {
    phase_ = SocketPhase::Open;
    book_.Open();
    controls_.positions = true;
    SetButtons(out);
    out.push_back(SocketAction::Of(Kind::CloseInfoPage));
}

// Double, Repeat and Clear from the table while betting is open.
void SocketRoundCycle::SetButtons(SocketActions& out) {
    const SpinButtonStates b = SpinButtonRules::For({.open = true,
                                                     .totalBet = book_.TotalBet(),
                                                     .previousBetAmount = book_.PreviousBetAmount(),
                                                     .balance = book_.Balance(),
                                                     .coinValue = 0},
                                                    book_.Variant());
    controls_.doubleBet = b.doubleBet;
    controls_.clear = b.clear;
    controls_.repeat = b.repeat;
    controls_.remove = b.remove;
    controls_.eraserChip = b.eraserChip;
    out.push_back(SocketAction::Of(Kind::Controls));
}

// Closes every betting control and the info page but leaves controls_.close alone. Whether the
// player may leave differs by caller: Start and ShowNetworkError open the exit afterwards, Closing
// shuts it beforehand when there are stakes.
void SocketRoundCycle::CloseControls(SocketActions& out) {
    book_.Close();
    controls_.positions = controls_.doubleBet = controls_.repeat = controls_.clear = false;
    controls_.remove = controls_.eraserChip = false;
    controls_.info = false;
    out.push_back(SocketAction::Of(Kind::Controls));
    out.push_back(SocketAction::Of(Kind::CloseInfoPage));
}

// ---- Clock ----

const SocketActions& SocketRoundCycle::OnSecond(int seconds) {
    SocketActions& out = tick_;
    out.clear();
    // A tick may still arrive around an unsubscribe, and without this test it could close betting
    // or start a show after the player has left or the connection has failed.
    if (leaving_ || !subscribed_) return out;
    // The pattern is one zero per digit, so clockDigits 2 gives "00". The lower bound of 1 keeps a
    // zero or negative setting from producing an empty pattern or a huge length.
    out.push_back(SocketAction::Clock(
        platform::NumberFormat::Format(
            seconds, std::string(static_cast<size_t>(std::max(settings_.clockDigits, 1)), '0')),
        seconds));
    const std::optional<int> previous = std::exchange(lastSecond_, seconds);
    remainingTime_ = static_cast<float>(seconds);
    const std::array marks{settings_.lastCallSecond, settings_.closingSecond, settings_.drawSecond};
    for (int mark : SecondMarks::Passed(marks, previous, seconds)) {
        // Insert succeeds only the first time a mark is met in a round, so a repeated second, or a
        // clock set back by a resync, cannot send the bet or start the draw twice.
        if (marksRun_.insert(mark).second) RunMark(mark, out);
    }
    return out;
}

// The three marks need different seconds: if two settings share a value, the set holds it once and
// only the earlier branch here runs.
void SocketRoundCycle::RunMark(int mark, SocketActions& out) {
    if (mark == settings_.lastCallSecond) {
        out.push_back(SocketAction::Play(SocketSound::LastChance));
        out.push_back(SocketAction::Popup("lastcall"));
    } else if (mark == settings_.closingSecond) {
        Closing(out);
    } else if (mark == settings_.drawSecond) {
        Draw(out);
    }
}

void SocketRoundCycle::Closing(SocketActions& out) {
    out.push_back(SocketAction::Play(SocketSound::NoMoreBet));
    out.push_back(SocketAction::Popup("nomorebet"));
    out.push_back(SocketAction::Dialogue("nomorebet"));
    const bool staked = book_.TotalBet() > 0;
    // With stakes on the table the exit shuts until the round is settled, a new round starts or
    // the network error opens it. Without stakes it stays as it was.
    if (staked) controls_.close = false;
    phase_ = SocketPhase::Closed;
    CloseControls(out);
    // betSend_ allows one frame per round. The stakes are read after CloseControls has closed the
    // book, so no bet can change between the close and the frame.
    if (staked && !betSend_) SendValues(out);
}

void SocketRoundCycle::SendValues(SocketActions& out) {
    betSend_ = true;
    // Any result held so far is dropped, and the number reads -1 until StoreResult brings the one
    // for this bet. Draw then cannot show an earlier result.
    winReceived_ = false;
    winNumber_ = -1;
    const std::span<const int> stakes = book_.Stakes();
    BetValuesRequest frame{.uniqid = gameCount_,
                           .dev = entry_.gameType,
                           .totalBet = book_.TotalBet(),
                           .currentBalance = book_.Balance(),
                           .betValues = {stakes.begin(), stakes.end()},
                           .playerId = entry_.playerId,
                           .agentId = entry_.agentId,
                           .stockId = entry_.stockId,
                           .place = settings_.winValuesPlace,
                           .wholeWinValues = settings_.wholeWinValues,
                           .winValues = {}};
    // The win values are computed only when a rule was given and the frame has a place for them;
    // otherwise the list stays empty.
    if (winValues_ && frame.place != WinValuesPlace::None) frame.winValues = winValues_(stakes);
    out.push_back(SocketAction::Send(frame.Text(), "Sending values:"));
}

// betSend_ says a frame was issued, betDelivered_ that the socket took it. A false here raises no
// error panel: NewRoundStart later returns the stakes to the balance.
SocketActions SocketRoundCycle::OnBetSent(bool sent) {
    betDelivered_ = sent;
    if (!sent) platform::Log::Warning("WebSocket is not connected.");
    return {};
}

void SocketRoundCycle::BetPlaced(SocketActions& out) {
    out.push_back(SocketAction::Schedule(std::string(kBetAccepted), settings_.betAcceptedDelay));
    book_.StoreAccepted();
}

void SocketRoundCycle::Draw(SocketActions& out) {
    // The result may come before or after the draw second. If it is here the show starts at once;
    // if not, the round waits in Grace and the timer decides between show and network error.
    if (winReceived_) return StartShow(out);
    phase_ = SocketPhase::Grace;
    out.push_back(SocketAction::Schedule(std::string(kShowAfterGrace), settings_.resultGrace));
}

// ---- Result, show and settle ----

void SocketRoundCycle::StoreResult(const TimerRoundMessage& m, SocketActions&) {
    winReceived_ = true;
    winNumber_ = m.numb;
    winAmount_ = m.winAmount;
    serverTotalBet_ = m.totalBet;
    bonus_ = m.bonus;
    platform::Log::Info("WIN NUMBER = " + std::to_string(m.numb) +
                        " | WIN = " + platform::NumberFormat::Shortest(m.winAmount) +
                        " | BET = " + std::to_string(m.totalBet) + " | BON = " + std::to_string(m.bonus));
    dealt_ = m.distributingCards;
    ReadHistory(m);
    // Rounds without a stake leave no summary, so a player who only watched adds nothing to the
    // session.
    if (settings_.appendsRoundSummary && m.totalBet >= 1)
        RoundSummary{gameCount_, m.totalBet, m.winAmount, m.numb, m.bonus}.AppendToSession();
}

void SocketRoundCycle::StartShow(SocketActions& out) {
    phase_ = SocketPhase::Showing;
    // From here the win is owed but not yet credited. Whichever comes first, the end of the show
    // or a new round, pays it and clears the flag.
    showPending_ = true;
    out.push_back(SocketAction::ClockVisible(false));
    out.push_back(SocketAction::Of(Kind::StartShow));
}

SocketActions SocketRoundCycle::OnShowCompleted(std::string_view side) {
    // Once per result: a show that ends twice, or after the next round began, credits nothing more.
    if (leaving_ || !showPending_) return {};
    showPending_ = false;
    phase_ = SocketPhase::Settled;
    book_.SetBalance(book_.Balance() + winAmount_);
    SocketActions out{SocketAction::Side(std::string(side))};
    // betDelivered_ is deliberately left out: were it cleared, NewRoundStart would take the
    // settled stakes for unsent ones and pay them back. winAmount_ also stays, because the delayed
    // steps still read it.
    betAccepted_ = winReceived_ = betSend_ = false;
    // With a reveal delay, RevealStep takes over the bonus, the win step and the refresh, so the
    // direct path below must be skipped or each would happen twice.
    if (settings_.revealDelay > 0) {
        out.push_back(SocketAction::Schedule(std::string(kReveal), settings_.revealDelay));
        return out;
    }
    if (bonus_ > 1) out.push_back(SocketAction::Bonus(bonus_));
    out.push_back(
        SocketAction::Schedule(std::string(winAmount_ > 0 ? kWinStep : kLossStep), settings_.settleDelay));
    // Win or loss, the refresh follows after the same delay as the step, replacing the locally
    // added win with the server's own balance.
    out.push_back(SocketAction::Schedule(std::string(kRefresh), settings_.settleDelay));
    return out;
}

void SocketRoundCycle::WinStep(SocketActions& out) {
    // Tested again because RevealStep and OnShowCompleted only schedule this step: if a new round
    // has zeroed winAmount_ in the meantime, no win is shown and just the controls are updated.
    if (winAmount_ > 0) {
        out.push_back(SocketAction::Of(Kind::Vibrate));
        out.push_back(SocketAction::Play(SocketSound::Win));
        out.push_back(SocketAction::Win(winAmount_));
        out.push_back(SocketAction::Of(Kind::Figures));
        out.push_back(SocketAction::Of(Kind::History));
    }
    controls_.info = controls_.close = true;
    out.push_back(SocketAction::Of(Kind::Controls));
}

// The roulette's colour voice: the bonus with it, the way out open again, the win and the refresh after.
void SocketRoundCycle::RevealStep(SocketActions& out) {
    out.push_back(SocketAction::Of(Kind::Reveal));
    if (bonus_ > 1) out.push_back(SocketAction::Bonus(bonus_));
    if (winAmount_ > 0)
        out.push_back(SocketAction::Schedule(std::string(kWinStep), settings_.revealWinDelay));
    controls_.close = true;
    out.push_back(SocketAction::Of(Kind::Controls));
    out.push_back(SocketAction::Schedule(std::string(kRefresh), settings_.revealRefreshDelay));
}

void SocketRoundCycle::LossStep(SocketActions& out) {
    out.push_back(SocketAction::Of(Kind::Figures));
    out.push_back(SocketAction::Of(Kind::History));
    out.push_back(SocketAction::Popup("wait"));
    controls_.info = controls_.close = true;
    out.push_back(SocketAction::Of(Kind::Controls));
}

SocketActions SocketRoundCycle::OnDelayed(std::string_view name) {
    if (leaving_) return {};
    SocketActions out;
    if (name == kShowAfterGrace) {
        // The result may have landed while the grace ran. If it has not, the round cannot be
        // finished and is treated as a lost connection.
        if (winReceived_) {
            StartShow(out);
        } else {
            ShowNetworkError(out);
        }
    } else if (name == kBetAccepted) {
        out.push_back(SocketAction::Dialogue("betok"));
    } else if (name == kWinStep) {
        WinStep(out);
    } else if (name == kReveal) {
        RevealStep(out);
    } else if (name == kLossStep) {
        LossStep(out);
    } else if (name == kRefresh) {
        // Remembers the round in which the refresh began, so ApplyRefresh can tell whether another
        // one opened before the answer.
        refreshRound_ = round_;
        out.push_back(SocketAction::Of(Kind::StartRefresh));
    } else if (name == kJoinTimeout) {
        // The join may have come just before the timer fired, so the flag is checked as well as
        // the timer being cancelled.
        if (!joined_) {
            platform::Log::Warning("No initial_start within " +
                                   platform::NumberFormat::Shortest(settings_.joinTimeout) + " s");
            ShowNetworkError(out);
        }
    }
    return out;
}

// ---- Balance refresh ----

SocketActions SocketRoundCycle::OnRefreshAnswer(std::string_view body) {
    if (leaving_) return {};
    platform::Log::Info("server data response.." + std::string(body));
    const SmartLoadResponse answer = SmartLoadResponse::Parse(body);
    if (!answer.readable) {
        platform::Log::Info("server data unreadable: " + answer.error);
        return CloseThisGame();
    }
    if (answer.success) {
        ApplyRefresh(answer.balance, answer.playCount);
        return {};
    }
    if (answer.message == "expired") return SessionExpired();
    return CloseThisGame();
}

// The server's balance excludes stakes it has not been sent; an answer that lands after the next round
// opened would otherwise hand those stakes back a second time.
void SocketRoundCycle::ApplyRefresh(double balance, int playCount) {
    // With no refresh recorded this is false and the server's balance is taken as it comes.
    const bool roundMoved = refreshRound_ && *refreshRound_ != round_;
    const int unsent = betDelivered_ ? 0 : book_.TotalBet();
    // For example, the server says 1000 while 60 lies on the new round's table: the balance
    // becomes 940. Once that round's frame is delivered, unsent is 0 and 1000 stands.
    book_.SetBalance(roundMoved ? balance - unsent : balance);
    // The server's play count becomes the uniqid of the next bet frame and the game number of the
    // next summary.
    gameCount_ = playCount;
}

SocketActions SocketRoundCycle::OnRefreshFailed(std::string_view error) {
    if (leaving_) return {};
    platform::Log::Info("big error....." + std::string(error));
    return CloseThisGame();
}

// ---- Network error and leaving ----

void SocketRoundCycle::ShowNetworkError(SocketActions& out) {
    // The phase is set before anything else, so this runs once per failure: the close event that
    // follows the CloseSocket step finds Failed and stops here. It also stops when the player is
    // already leaving.
    if (leaving_ || phase_ == SocketPhase::Failed) return;
    phase_ = SocketPhase::Failed;
    out.push_back(SocketAction::Of(Kind::StopSounds));
    Unsubscribe();
    CloseControls(out);
    // The way out stays open whatever was on the table: the player is never stuck behind the panel.
    controls_.close = true;
    out.push_back(SocketAction::Of(Kind::Controls));
    out.push_back(SocketAction::Of(Kind::NetworkError));
    out.push_back(SocketAction::Of(Kind::CloseSocket));
}

SocketActions SocketRoundCycle::ExitButton() {
    if (leaving_) return {};
    SocketActions out{SocketAction::Play(SocketSound::ButtonClick)};
    // The click is added only after the leaving_ test, and Leave does the rest, so a second press
    // gives neither a sound nor another scene change.
    for (SocketAction& a : CloseThisGame()) out.push_back(std::move(a));
    return out;
}

SocketActions SocketRoundCycle::CloseThisGame() {
    return Leave("Lobby", true);
}

SocketActions SocketRoundCycle::SessionExpired() {
    return Leave("Login", false);
}

// The single way out for exit, failed refresh and expired session. leaving_ is set first and never
// cleared, so whichever reason comes first picks the scene and later ones return no steps.
SocketActions SocketRoundCycle::Leave(std::string scene, bool logClosing) {
    if (leaving_) return {};
    leaving_ = true;
    phase_ = SocketPhase::Leaving;
    if (logClosing) platform::Log::Info(settings_.closingLog);
    Unsubscribe();
    return {SocketAction::Of(Kind::StopSounds), SocketAction::LeaveFor(std::move(scene))};
}

// ---- Betting ----

SocketActions SocketRoundCycle::Place(size_t position, int chip) {
    // The book applies or refuses the bet before AfterBet runs. The five betting calls differ only
    // in the book method, so the sounds, report and button states are handled in one place.
    return AfterBet(book_.Place(position, chip));
}

SocketActions SocketRoundCycle::Remove(size_t position, int chip) {
    return AfterBet(book_.Remove(position, chip));
}

SocketActions SocketRoundCycle::Clear() {
    return AfterBet(book_.ClearAll());
}

SocketActions SocketRoundCycle::Double() {
    return AfterBet(book_.Double());
}

SocketActions SocketRoundCycle::Repeat() {
    return AfterBet(book_.Repeat());
}

SocketActions SocketRoundCycle::AfterBet(const SpinBetResult& result) {
    // A refusal because betting is closed is silent. Other refusals go on, so the player hears or
    // reads the reason and the table is redrawn from the book.
    if (leaving_ || result.outcome.refusal == BetRefusal::Closed) return {};
    SocketActions out;
    const BetSound sound = result.outcome.sound;
    if (sound == BetSound::ChipPlace) out.push_back(SocketAction::Play(SocketSound::ChipPlace));
    if (sound == BetSound::ChipRemove) out.push_back(SocketAction::Play(SocketSound::ChipRemove));
    Report(result.report, out);
    out.push_back(SocketAction::Of(Kind::Stakes));
    out.push_back(SocketAction::Of(Kind::Figures));
    SetButtons(out);
    return out;
}

// The popup variant tells a short balance by its popup and dialogue, the roulette variant by a text.
void SocketRoundCycle::Report(SpinBetReport report, SocketActions& out) const {
    const SpinBetVariant& v = book_.Variant();
    if (report == SpinBetReport::ShortBalance && v.shortBalanceIsPopup) {
        out.push_back(SocketAction::Popup(v.shortBalance));
        out.push_back(SocketAction::Dialogue(v.shortBalance));
    } else if (report == SpinBetReport::ShortBalance) {
        out.push_back(SocketAction::Message(v.shortBalance));
    } else if (report == SpinBetReport::BelowMinimum) {
        out.push_back(SocketAction::Popup(v.belowMinimumPopup));
    }
}

// ---- Record ----

SocketRoundRecord SocketRoundCycle::Record() const {
    const std::span<const int> stored = book_.StoredBets();
    return {.playerCredit = book_.Balance(),
            .totalBet = winReceived_ || showPending_ || phase_ == SocketPhase::Settled ? serverTotalBet_
                                                                                       : book_.TotalBet(),
            .previousBetAmount = book_.PreviousBetAmount(),
            .winAmount = winAmount_,
            .winNumber = winNumber_,
            .bonus = bonus_,
            .gameCount = gameCount_,
            .betSend = betSend_,
            .betAccepted = betAccepted_,
            .winReceived = winReceived_,
            .betArray = stored,
            .historyWinNo = historyWinNo_,
            .historySide = historySide_};
}

// The flag makes repeated calls harmless and keeps the clock's subscribe and unsubscribe calls
// strictly alternating, since leaving, errors and new rounds can each ask for the same change.
void SocketRoundCycle::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    clock_.Subscribe();
}

void SocketRoundCycle::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    clock_.Unsubscribe();
}
