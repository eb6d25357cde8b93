// The take games' limits and round figures over the shared bet book.
#include "TakeGame/TakeBetBook.h"

#include <utility>

namespace {

BetLimits LimitsOf(const TakeGameSettings& settings, std::vector<int> maxima) {
    maxima.resize(settings.PositionCount(), settings.defaultMaxBet);
    return {.maxima = std::move(maxima), .doubleLimit = settings.doubleLimit};
}

}  // namespace

TakeBetBook::TakeBetBook(TakeGameSettings settings, std::vector<int> maxima, double balance)
    : BetBook(LimitsOf(settings, std::move(maxima)), balance), settings_(std::move(settings)) {}

TakeRoundState TakeBetBook::RoundState() const {
    return {.phase = phase_,
            .totalBet = TotalBet(),
            .previousBetAmount = PreviousBetAmount(),
            .balance = Balance(),
            .leaving = leaving_,
            .cancelArmed = LastChanged().has_value()};
}
