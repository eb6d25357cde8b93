// The take-game betting rules over one table of stakes.
#include "TakeGame/TakeBetBook.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "TakeGame/FitArray.h"
#include "platform/core/Money.h"

// Applies each betting operation to a table of stakes, checking phase, position and limits first;
// a refusal leaves stakes, total and balance as they were. Chips placed, removed, cleared or
// doubled go through Move, which shifts one amount between balance, stake and total. Rebet instead
// copies the stored bet in whole and deducts its total, so StoreAccepted or LoadStored must have
// filled that bet first. The maxima are cut or filled up to the position count here, which lets
// the other methods index them with any valid position.
TakeBetBook::TakeBetBook(TakeGameSettings settings, std::vector<int> maxima, double balance)
    : settings_(std::move(settings)), maxima_(std::move(maxima)), balance_(platform::Money::ToCent(balance)) {
    const size_t count = settings_.PositionCount();
    maxima_.resize(count, settings_.defaultMaxBet);
    stakes_.assign(count, 0);
    stored_.assign(count, 0);
}

BetOutcome TakeBetBook::Place(size_t position, int chipValue) {
    if (!IsOpen()) return Refused(BetRefusal::Closed);
    if (position >= stakes_.size()) return Refused(BetRefusal::NoSuchPosition);
    // Comes before the balance and limit checks, so the eraser works even at a balance of 0.
    if (chipValue <= 0) return Erase(position);
    if (balance_ < chipValue) return Refused(BetRefusal::OverBalance);
    // The chip is compared, not the resulting stake: with a minimum of 10, a chip of 5 is refused
    // even on a stake of 50.
    if (position < minima_.size() && chipValue < minima_[position]) return Refused(BetRefusal::BelowMinimum);
    // Added in 64 bits so the sum cannot overflow int. With a maximum of 100 and a stake of 80, a
    // chip of 20 fits and one of 21 is refused.
    if (int64_t{stakes_[position]} + chipValue > maxima_[position]) return Refused(BetRefusal::OverMaximum);
    Move(position, chipValue);
    lastChanged_ = position;
    return {.changed = true, .amount = chipValue, .sound = BetSound::ChipPlace};
}

// Takes the whole stake off. It checks neither phase nor index, because Place has already done
// both.
BetOutcome TakeBetBook::Erase(size_t position) {
    const int stake = stakes_[position];
    if (stake <= 0) return Refused(BetRefusal::EmptyPosition);
    Move(position, -stake);
    lastChanged_ = position;
    return {.changed = true, .amount = stake, .sound = BetSound::ChipRemove};
}

BetOutcome TakeBetBook::Remove(size_t position, int chipValue) {
    if (!IsOpen()) return Refused(BetRefusal::Closed);
    if (position >= stakes_.size()) return Refused(BetRefusal::NoSuchPosition);
    if (stakes_[position] <= 0) return Refused(BetRefusal::EmptyPosition);
    // With the eraser selected this takes off nothing: only the sound plays.
    const int amount = std::clamp(chipValue, 0, stakes_[position]);
    // With a stake of 30, a chip of 50 gives back 30 and a chip of 10 gives back 10.
    Move(position, -amount);
    lastChanged_ = position;
    return {.changed = amount > 0, .amount = amount, .sound = BetSound::ChipRemove};
}

BetOutcome TakeBetBook::ClearAll() {
    if (!IsOpen()) return Refused(BetRefusal::Closed);
    if (totalBet_ <= 0) return Refused(BetRefusal::EmptyTable);
    // Copied first, because the Move calls below bring totalBet_ down to 0.
    const int amount = totalBet_;
    for (size_t i = 0; i < stakes_.size(); ++i) Move(i, -stakes_[i]);
    return {.changed = true, .amount = amount, .sound = BetSound::ChipRemove};
}

BetOutcome TakeBetBook::CancelLast() {
    if (!IsOpen()) return Refused(BetRefusal::Closed);
    // Taken out before the stake is looked at, so a refused cancel disarms too.
    std::optional<size_t> last = std::exchange(lastChanged_, std::nullopt);  // one cancel per change
    if (!last || stakes_[*last] <= 0) return Refused(BetRefusal::EmptyPosition);
    // The whole stake goes back, not just the last chip: chips of 10 and 20 on one position return
    // 30.
    const int amount = stakes_[*last];
    Move(*last, -amount);
    return {.changed = true, .amount = amount, .sound = BetSound::ChipRemove};
}

BetOutcome TakeBetBook::Double() {
    if (!IsOpen()) return Refused(BetRefusal::Closed);
    if (totalBet_ <= 0) return Refused(BetRefusal::EmptyTable);
    // The balance must cover the whole total, though only the stakes within the limit are added again.
    if (balance_ < totalBet_) return Refused(BetRefusal::OverBalance);
    int amount = 0;
    for (size_t i = 0; i < stakes_.size(); ++i) {
        const int stake = stakes_[i];
        // With a limit of 50, stakes of 40 and 60 need a balance of 100, but only the 40 is added
        // again.
        if (stake <= 0 || stake > DoubleLimit(i)) continue;
        Move(i, stake);
        amount += stake;
    }
    return {.changed = amount > 0, .amount = amount, .sound = BetSound::ChipPlace};
}

BetOutcome TakeBetBook::Rebet() {
    if (!IsOpen()) return Refused(BetRefusal::Closed);
    if (previousBetAmount_ <= 0) return Refused(BetRefusal::NoPreviousBet);
    if (totalBet_ > 0) return Refused(BetRefusal::TableNotEmpty);
    if (balance_ < previousBetAmount_) return Refused(BetRefusal::OverBalance);
    // ShowStored sets stakes and total but not the balance, so the deduction has to follow here.
    ShowStored();
    balance_ = platform::Money::ToCent(balance_ - previousBetAmount_);
    auto last = std::find_if(stored_.rbegin(), stored_.rend(), [](int stake) { return stake > 0; });
    // The distance to rend() is the index plus one: for stakes 0, 5, 0, 7, 0 it is 4, so the last
    // staked position is 3.
    if (last != stored_.rend()) lastChanged_ = static_cast<size_t>(stored_.rend() - last) - 1;
    return {.changed = true, .amount = previousBetAmount_, .sound = BetSound::ButtonClick};
}

// Stakes and total are stored as a pair, since ShowStored copies the total without adding it up
// again.
void TakeBetBook::StoreAccepted() {
    stored_ = stakes_;
    previousBetAmount_ = totalBet_;
}

bool TakeBetBook::LoadStored(std::span<const int> stakes, int previousBetAmount) {
    FitArray fit = FitArray::Fit(stakes, stakes_.size(), FitArray::kMissingStake);
    bool fits = !fit.mismatch;
    for (size_t i = 0; i < fit.values.size(); ++i) {
        const int stake = std::clamp(fit.values[i], 0, maxima_[i]);
        // A clamped stake is kept but reported: 150 against a maximum of 100 is stored as 100 and
        // the result is false.
        fits = fits && stake == fit.values[i];
        fit.values[i] = stake;
    }
    stored_ = std::move(fit.values);
    // The rebet deducts what it puts on the table, so the total is the stakes' sum, whatever was sent.
    previousBetAmount_ = std::accumulate(stored_.begin(), stored_.end(), 0);
    return fits && previousBetAmount_ == previousBetAmount;
}

void TakeBetBook::ShowStored() {
    stakes_ = stored_;
    totalBet_ = previousBetAmount_;
}

// The stored bet stays, so rebet remains possible; forgetting the last change disarms CancelLast.
void TakeBetBook::ResetTable() {
    std::ranges::fill(stakes_, 0);
    totalBet_ = 0;
    lastChanged_.reset();
}

TakeRoundState TakeBetBook::RoundState() const {
    return {.phase = phase_,
            .totalBet = totalBet_,
            .previousBetAmount = previousBetAmount_,
            .balance = balance_,
            .leaving = leaving_,
            .cancelArmed = lastChanged_.has_value()};
}

int TakeBetBook::DoubleLimit(size_t position) const {
    return position < doubleLimits_.size() ? doubleLimits_[position] : settings_.doubleLimit;
}

// The one place where stake, total and balance change together. It checks nothing, so callers must
// have settled position and amount.
void TakeBetBook::Move(size_t position, int amount) {
    stakes_[position] += amount;
    totalBet_ += amount;
    balance_ = platform::Money::ToCent(balance_ - amount);
}
