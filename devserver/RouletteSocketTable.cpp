// The draw, the pay from the shared table and the history of numbers.
#include "devserver/RouletteSocketTable.h"

#include <deque>

#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/WinValues.h"

namespace devserver {
namespace {

// Supplies the roulette part of a socket table's round: the draw, the payout, the result fields
// and a short history, while the base class gets the timings and the seed. The rules object
// carries one round's state in number_, which Draw sets and Payout, WriteResult and Record read,
// so Draw has to come first. ResultSent then copies that number into the table for LastNumber.
constexpr size_t kHistoryLength = 12;
constexpr int kMinimumStake = 2;

class RouletteSocketRules : public SocketTableRules {
public:
    explicit RouletteSocketRules(std::string name) : name_(std::move(name)) {
        // table_ is built by its member initialiser before this body runs. Entry i is the limit of
        // position i, so the order of Positions() must be kept.
        for (const RoulettePosition& position : table_.Positions()) maxima_.push_back(position.maxBet);
    }

    std::string Name() const override { return name_; }
    const std::vector<int>& Maxima() const override { return maxima_; }
    int MinimumStake() const override { return kMinimumStake; }
    std::vector<double> WinValues(const std::vector<int>& stakes) const override {
        const std::vector<int> values = WinValues::Of(table_, stakes);
        return {values.begin(), values.end()};
    }

    void Draw(std::mt19937& random) override {
        // Both bounds are inclusive, hence the minus one: 37 outcomes give 0 to 36.
        number_ = std::uniform_int_distribution<int>(0, table_.OutcomeCount() - 1)(random);
    }
    int64_t ShowMillis() const override { return RouletteSocketTable::kSpinMillis; }
    double Payout(const std::vector<int>& stakes) const override {
        // A payout without a value counts as 0, a lost round.
        return static_cast<double>(WinValues::Payout(table_, stakes, number_).value_or(0));
    }
    void WriteResult(platform::Json& frame, double won) const override {
        frame["numb"] = number_;
        frame["win_amount"] = static_cast<int64_t>(won);
    }

    void Record() override {
        // The newest goes in front and the oldest falls off the back: the 13th number recorded
        // pushes out the first.
        history_.push_front(number_);
        if (history_.size() > kHistoryLength) history_.pop_back();
    }
    void WriteHistory(platform::Json& frame) const override {
        frame["history"] = platform::Json(std::vector<int>(history_.begin(), history_.end()));
    }
    // -1 stands for "nothing recorded yet", since 0 is a number the wheel can draw.
    int LastResult() const override { return history_.empty() ? -1 : history_.front(); }

    int Number() const { return number_; }

private:
    std::string name_;
    RouletteTable table_ = RouletteTableBuilder::European();
    std::vector<int> maxima_;
    int number_ = 0;
    std::deque<int> history_;  // most recent first
};

}  // namespace

RouletteSocketTable::RouletteSocketTable(PlayerStore& players, uint32_t seed, std::string name)
    : SocketGameTable(players, seed,
                      {.bettingSeconds = kBettingSeconds,
                       .resultBeforeDrawMillis = kResultBeforeDrawMillis,
                       .afterShowMillis = kAfterSpinMillis},
                      std::make_unique<RouletteSocketRules>(std::move(name))) {}

void RouletteSocketTable::ResultSent() {
    // The static_cast relies on the constructor below the base class having passed a
    // RouletteSocketRules; other rules there would make it undefined behaviour.
    lastNumber_ = static_cast<const RouletteSocketRules&>(Rules()).Number();
}

}  // namespace devserver
