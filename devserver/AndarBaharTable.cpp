// The deal, its show length, its pay and its history of house cards and sides.
#include "devserver/AndarBaharTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "SocketGame/AndarBahar/ABCards.h"
#include "SocketGame/AndarBahar/ABDealPlan.h"
#include "SocketGame/AndarBahar/ABReturns.h"

namespace devserver {
namespace {

// One drawn round is held at a time: Draw replaces it, and the show length, the pay, the result
// frame and the history entry all read that same draw, so they agree with each other. Draw
// therefore has to run before them. The table hands these rules to the shared round logic in its
// base class and copies the current draw out when ResultSent is called.
constexpr size_t kHistoryLength = 5;
constexpr int kMaxStake = 5000;

class AndarBaharRules : public SocketTableRules {
public:
    using Drawn = AndarBaharTable::Drawn;

    std::string Name() const override { return "Andar Bahar"; }
    const std::vector<int>& Maxima() const override { return maxima_; }
    std::vector<double> WinValues(const std::vector<int>& stakes) const override {
        return ABReturns::WinValues(stakes);
    }

    void Draw(std::mt19937& random) override {
        std::vector<int> deck(ABCards::kLast);
        std::iota(deck.begin(), deck.end(), ABCards::kFirst);
        std::shuffle(deck.begin(), deck.end(), random);
        drawn_ = {};
        drawn_.houseCard = deck[0];
        // The matching card is stored before the loop stops, so it is the last entry of the dealt
        // list.
        for (size_t i = 1; i < deck.size(); ++i) {
            drawn_.dealt.push_back(deck[i]);
            if (ABCards::Match(deck[i], drawn_.houseCard)) break;
        }
        // The side follows from the index of the last card: with four cards dealt, ToBahar is
        // asked about index 3.
        drawn_.side = ABDealPlan::ToBahar(drawn_.dealt.size() - 1) ? 1 : 0;
    }
    int64_t ShowMillis() const override {
        // Rounded up so that the show is never cut short: 2.0004 seconds become 2001 ms.
        return static_cast<int64_t>(
            std::ceil(ABDealPlan::For(drawn_.houseCard, drawn_.dealt).Seconds() * 1000));
    }
    double Payout(const std::vector<int>& stakes) const override {
        // WinValues holds one value per outcome, and the house card with the winning side's name
        // picks the index.
        return ABReturns::WinValues(stakes)[static_cast<size_t>(
            ABReturns::Outcome(drawn_.houseCard, drawn_.side == 1 ? "Bahar" : "Andar"))];
    }
    void WriteResult(platform::Json& frame, double won) const override {
        frame["numb"] = drawn_.houseCard;
        frame["win_amount"] = won;
        frame["distributing_cards"] = drawn_.dealt;
    }

    void Record() override {
        // The newest draw goes in front, so trimming to five drops the oldest.
        history_.insert(history_.begin(), drawn_);
        if (history_.size() > kHistoryLength) history_.resize(kHistoryLength);
    }
    void WriteHistory(platform::Json& frame) const override {
        platform::Json history = platform::Json::array(), sides = platform::Json::array();
        for (const Drawn& past : history_) {
            history.push_back(past.houseCard);
            sides.push_back(past.side);
        }
        frame["history"] = history;
        frame["sideHistory"] = sides;
    }
    // 0 means that no round has been recorded yet.
    int LastResult() const override { return history_.empty() ? 0 : history_.front().houseCard; }

    const Drawn& Current() const { return drawn_; }

private:
    std::vector<int> maxima_ = std::vector<int>(ABReturns::kPositions, kMaxStake);
    Drawn drawn_;
    std::vector<Drawn> history_;  // most recent first
};

}  // namespace

AndarBaharTable::AndarBaharTable(PlayerStore& players, uint32_t seed, int bettingSeconds)
    : SocketGameTable(players, seed,
                      {.bettingSeconds = bettingSeconds,
                       .resultBeforeDrawMillis = kResultBeforeDrawMillis,
                       .afterShowMillis = kAfterDealMillis},
                      std::make_unique<AndarBaharRules>()) {}

void AndarBaharTable::ResultSent() {
    // The cast holds because the constructor passes in AndarBaharRules and nothing else. The copy
    // stays readable after the next Draw.
    lastDrawn_ = static_cast<const AndarBaharRules&>(Rules()).Current();
}

}  // namespace devserver
