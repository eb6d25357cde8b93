// The stakes of one take-game table while the player bets: one stake per position with its maximum, the
// balance and the total bet kept together, the last accepted bet for rebet, and the position last
// changed. Every operation keeps balance + total bet unchanged and the total equal to the sum of the
// stakes; nothing here is sent: the stakes stay local until the bet form is built from them.
// No engine types; the controller mirrors the figures into the session record and plays the sound named.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "TakeGame/TakeGameSettings.h"
#include "TakeGame/TakeRoundState.h"
#include "platform/core/Money.h"

enum class BetSound { None, ChipPlace, ChipRemove, ButtonClick };

enum class BetRefusal {
    None,
    Closed,          // betting is not open
    NoSuchPosition,  // index outside the table
    EmptyPosition,   // nothing on the position to take off
    OverBalance,     // the chip costs more than the balance
    OverMaximum,     // the chip would take the position past its maximum
    BelowMinimum,    // the chip is smaller than the position takes
    EmptyTable,      // nothing staked to clear or double
    NoPreviousBet,   // no accepted bet to repeat
    TableNotEmpty,   // rebet needs an empty table
};

struct BetOutcome {
    bool changed = false;  // a stake moved
    int amount = 0;        // chips moved by the operation
    BetSound sound = BetSound::None;
    BetRefusal refusal = BetRefusal::None;
};

class TakeBetBook {
public:
    // `maxima` one per position; empty = the game's default maximum everywhere.
    explicit TakeBetBook(TakeGameSettings settings, std::vector<int> maxima = {}, double balance = 0);

    // Betting operations: each acts only while the phase is Open.
    BetOutcome Place(size_t position, int chipValue);   // a chip of 0 (or less) erases the position
    BetOutcome Remove(size_t position, int chipValue);  // one chip's worth back, at most the stake
    BetOutcome ClearAll();
    BetOutcome CancelLast();  // the position last changed; disarms itself until the next change
    BetOutcome Double();
    BetOutcome Rebet();  // the last accepted bet again, on an empty table the balance covers

    // Limits beyond the maxima, one per position (empty: none): the smallest chip a position takes, and
    // the largest stake Double adds again (otherwise the game's one double limit).
    void SetMinima(std::vector<int> minima) { minima_ = std::move(minima); }
    void SetDoubleLimits(std::vector<int> limits) { doubleLimits_ = std::move(limits); }

    // Round steps of the cycle and the exchanges.
    void SetPhase(TakePhase phase) { phase_ = phase; }
    // The player chose to leave: from now on nothing is staked and every control is off.
    void Leave() { leaving_ = true; }
    void SetBalance(double balance) { balance_ = platform::Money::ToCent(balance); }
    // The server accepted the stakes on the table: they become the bet rebet repeats.
    void StoreAccepted();
    // A bet the server already holds (the last accepted one, or this round's on entering): fitted to the
    // table (missing stakes 0, each within 0 and its maximum) and made the rebet bet, whose total is the
    // sum of those stakes. False when the array did not fit as sent or its sum is not the server's total.
    bool LoadStored(std::span<const int> stakes, int previousBetAmount);
    // Shows the stored bet on the table (joining a round whose bet the server holds); the balance is the
    // server's and already excludes it.
    void ShowStored();
    // The round is over (lost, or its win taken): the table empties and the stakes are not refunded.
    void ResetTable();

    TakePhase Phase() const { return phase_; }
    bool IsOpen() const { return phase_ == TakePhase::Open && !leaving_; }
    double Balance() const { return balance_; }
    int TotalBet() const { return totalBet_; }
    int PreviousBetAmount() const { return previousBetAmount_; }
    std::span<const int> Stakes() const { return stakes_; }
    std::span<const int> StoredBets() const { return stored_; }
    std::span<const int> Maxima() const { return maxima_; }
    int Stake(size_t position) const { return position < stakes_.size() ? stakes_[position] : 0; }
    std::optional<size_t> LastChanged() const { return lastChanged_; }
    const TakeGameSettings& Settings() const { return settings_; }
    TakeRoundState RoundState() const;

private:
    BetOutcome Refused(BetRefusal why) const { return {.refusal = why}; }
    BetOutcome Erase(size_t position);
    void Move(size_t position, int amount);  // + from balance to stake, - back
    int DoubleLimit(size_t position) const;

    TakeGameSettings settings_;
    std::vector<int> maxima_;
    std::vector<int> minima_;
    std::vector<int> doubleLimits_;
    std::vector<int> stakes_;
    std::vector<int> stored_;
    double balance_ = 0;
    int totalBet_ = 0;
    int previousBetAmount_ = 0;
    std::optional<size_t> lastChanged_;
    TakePhase phase_ = TakePhase::Closed;
    bool leaving_ = false;
};
