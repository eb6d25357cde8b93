// The betting rules of the spin and socket games over one table of stakes: the take games' bet book
// (stakes kept locally, the eraser, double, repeat of the last accepted bet) with the differences of
// these games: a short balance or a chip under a position's minimum is reported, the double limit
// follows the variant, a repeat plays the chip sound and is only placed, never sent, and a quick bet
// (Odd, Even, a group) stakes several positions in order. Plain logic: the controller plays the sound
// named, shows the report and mirrors the figures into the session record.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Betting/SpinBetVariant.h"
#include "TakeGame/TakeBetBook.h"

// What the player is told about a refused chip.
enum class SpinBetReport {
    None,
    ShortBalance,  // the balance cannot cover the chip or the double
    BelowMinimum,  // the chip is under the position's minimum
};

struct SpinBetResult {
    BetOutcome outcome;
    SpinBetReport report = SpinBetReport::None;
    bool Changed() const { return outcome.changed; }
};

class SpinBetRules {
public:
    // One maximum and (roulette variant) one minimum per position, in wire order.
    SpinBetRules(SpinBetVariant variant, std::vector<int> maxima, std::vector<int> minima = {},
                 double balance = 0);

    // A chip of 0 or less is the eraser: it clears a staked position and does nothing on an empty one.
    SpinBetResult Place(size_t position, int chipValue);
    // One chip's worth back, at most the stake; with the eraser selected only the sound plays.
    SpinBetResult Remove(size_t position, int chipValue);
    // The whole stake of the position back, silently (the eraser's own step).
    SpinBetResult Clear(size_t position);
    SpinBetResult ClearAll();
    SpinBetResult Double();
    // The last accepted bet on an empty table the balance covers.
    SpinBetResult Repeat();
    // Odd and Even: one chip on each position in order, one sound; a short balance stops the run (the
    // chips placed so far stay), a position at its maximum is skipped.
    SpinBetResult PlaceOnEach(std::span<const size_t> positions, int chipValue);

    void Open() { book_.SetPhase(TakePhase::Open); }
    void Close() { book_.SetPhase(TakePhase::Closed); }
    bool IsOpen() const { return book_.IsOpen(); }
    // The table may open only with something to bet.
    bool CanOpen() const { return book_.Balance() > 0; }
    void SetBalance(double balance) { book_.SetBalance(balance); }
    // The server accepted the stakes on the table: they are what Repeat puts back.
    void StoreAccepted() { book_.StoreAccepted(); }
    // After a result: the table empties without a refund (the server's balance has the stakes).
    void ResetTable() { book_.ResetTable(); }

    double Balance() const { return book_.Balance(); }
    int TotalBet() const { return book_.TotalBet(); }
    int PreviousBetAmount() const { return book_.PreviousBetAmount(); }
    std::span<const int> Stakes() const { return book_.Stakes(); }
    std::span<const int> StoredBets() const { return book_.StoredBets(); }
    std::span<const int> Maxima() const { return book_.Maxima(); }
    int Stake(size_t position) const { return book_.Stake(position); }
    size_t PositionCount() const { return book_.Stakes().size(); }
    const SpinBetVariant& Variant() const { return variant_; }

private:
    static SpinBetResult Report(BetOutcome outcome);

    SpinBetVariant variant_;
    TakeBetBook book_;
};
