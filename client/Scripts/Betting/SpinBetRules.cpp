// The spin and socket games' rules on the shared bet book.
#include "Betting/SpinBetRules.h"

#include <utility>

namespace {

TakeGameSettings BookSettings(const SpinBetVariant& variant, size_t positions) {
    TakeGameSettings settings;
    settings.stakeFields = {{"bet_values", positions}};
    settings.doubleLimit = variant.doubleLimit;
    return settings;
}

std::vector<int> HalvesOf(const std::vector<int>& maxima) {
    std::vector<int> halves;
    halves.reserve(maxima.size());
    // Integer division rounds an odd maximum down: 25 gives a double limit of 12.
    for (int maximum : maxima) halves.push_back(maximum / 2);
    return halves;
}

}  // namespace

// `variant` is moved from at once, so everything after it reads `variant_`, which is declared
// before `book_` and therefore ready when the book's settings are made.
SpinBetRules::SpinBetRules(SpinBetVariant variant, std::vector<int> maxima, std::vector<int> minima,
                           double balance)
    : variant_(std::move(variant)), book_(BookSettings(variant_, maxima.size()), maxima, balance) {
    // Without `checksMinimum` the minima passed in are ignored.
    if (variant_.checksMinimum) book_.SetMinima(std::move(minima));
    if (variant_.doublesToHalfMaximum) book_.SetDoubleLimits(HalvesOf(maxima));
}

// Other refusals, such as a closed table or a position at its maximum, keep their reason in the
// outcome but carry no report for the player.
SpinBetResult SpinBetRules::Report(BetOutcome outcome) {
    SpinBetResult result{outcome};
    if (outcome.refusal == BetRefusal::OverBalance) result.report = SpinBetReport::ShortBalance;
    if (outcome.refusal == BetRefusal::BelowMinimum) result.report = SpinBetReport::BelowMinimum;
    return result;
}

SpinBetResult SpinBetRules::Place(size_t position, int chipValue) {
    return Report(book_.Place(position, chipValue));
}

SpinBetResult SpinBetRules::Remove(size_t position, int chipValue) {
    return Report(book_.Remove(position, chipValue));
}

SpinBetResult SpinBetRules::Clear(size_t position) {
    // A chip of 0 is the book's eraser; the sound it names is then dropped to keep this step
    // silent.
    SpinBetResult result = Report(book_.Place(position, 0));
    result.outcome.sound = BetSound::None;
    return result;
}

SpinBetResult SpinBetRules::ClearAll() {
    return Report(book_.ClearAll());
}

SpinBetResult SpinBetRules::Double() {
    return Report(book_.Double());
}

SpinBetResult SpinBetRules::Repeat() {
    SpinBetResult result = Report(book_.Rebet());
    // Only a repeat that moved stakes gets the chip sound; a refused one keeps whatever the book
    // named.
    if (result.Changed()) result.outcome.sound = BetSound::ChipPlace;
    return result;
}

// The eraser's value is turned away at the start, as it would clear each position instead of
// staking it. With a balance of 25, a chip of 10 and three positions that can take it, two are
// staked, the amount is 20, and the third reports the short balance and ends the run.
SpinBetResult SpinBetRules::PlaceOnEach(std::span<const size_t> positions, int chipValue) {
    SpinBetResult result;
    if (!IsOpen() || chipValue <= 0) return result;
    result.outcome.sound = BetSound::ChipPlace;
    for (size_t position : positions) {
        const BetOutcome one = book_.Place(position, chipValue);
        if (one.changed) {
            result.outcome.changed = true;
            result.outcome.amount += one.amount;
        }
        if (one.refusal == BetRefusal::OverBalance) {
            result.report = SpinBetReport::ShortBalance;
            break;
        }
    }
    return result;
}
