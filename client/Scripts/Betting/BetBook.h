// The stakes of one betting table, for every family: one stake per position with its maximum, the
// balance and the total bet kept together, the last accepted bet for rebet, and the position last
// changed. Every operation keeps balance + total bet unchanged and the total equal to the sum of the
// stakes; nothing here is sent. A family tells the book when betting is open and gives its limits as
// data; the outcome names the sound to play and, for a refusal, why.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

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

// A table's limits: its positions are as many as the maxima. The minima and the per-position double
// limits are one per position, or empty for none (then `doubleLimit` serves every position).
struct BetLimits {
    std::vector<int> maxima;
    int doubleLimit = 0;  // Double adds again every stake from 1 up to this; larger ones stay
    std::vector<int> minima{};
    std::vector<int> doubleLimits{};

    // `count` positions that all take `maximum`.
    static BetLimits Uniform(size_t count, int maximum, int doubleLimit);
};

class BetBook {
public:
    explicit BetBook(BetLimits limits, double balance = 0);

    // Betting operations: each acts only while betting is open.
    BetOutcome Place(size_t position, int chipValue);   // a chip of 0 (or less) erases the position
    BetOutcome Remove(size_t position, int chipValue);  // one chip's worth back, at most the stake
    BetOutcome ClearAll();
    BetOutcome CancelLast();  // the position last changed; disarms itself until the next change
    BetOutcome Double();
    BetOutcome Rebet();  // the last accepted bet again, on an empty table the balance covers

    void SetOpen(bool open) { open_ = open; }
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

    bool IsOpen() const { return open_; }
    double Balance() const { return balance_; }
    int TotalBet() const { return totalBet_; }
    int PreviousBetAmount() const { return previousBetAmount_; }
    std::span<const int> Stakes() const { return stakes_; }
    std::span<const int> StoredBets() const { return stored_; }
    std::span<const int> Maxima() const { return limits_.maxima; }
    int Stake(size_t position) const { return position < stakes_.size() ? stakes_[position] : 0; }
    std::optional<size_t> LastChanged() const { return lastChanged_; }

private:
    BetOutcome Refused(BetRefusal why) const { return {.refusal = why}; }
    BetOutcome Erase(size_t position);
    void Move(size_t position, int amount);  // + from balance to stake, - back
    int DoubleLimit(size_t position) const;

    BetLimits limits_;
    std::vector<int> stakes_;
    std::vector<int> stored_;
    double balance_ = 0;
    int totalBet_ = 0;
    int previousBetAmount_ = 0;
    std::optional<size_t> lastChanged_;
    bool open_ = false;
};
