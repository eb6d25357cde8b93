// The roulette spot's stake pictures and payout.
#include "Roulette/RouletteBetPos.h"

#include <array>

#include "Roulette/RouletteBetType.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Starts a spot with its chip, number and highlight off and its payout looked up, all before the
// base start runs. After that ShowStake redraws the spot from BetVal, and CoinIndexOf chooses the
// chip's picture.
void RouletteBetPos::Start() {
    Highlight(false);
    if (coin) coin->SetActive(false);
    if (valTxt) valTxt->SetText("");
    AssignPayout();
    SpinBetPos::Start();
}

// Can be repeated without harm: the payout is looked up afresh, and the maximum either becomes the
// high limit or is passed through unchanged.
void RouletteBetPos::AssignPayout() {
    payout = RouletteBetType::PayoutOf(Type);
    MaxBetVal = RouletteBetType::MaxBetOf(Type, MaxBetVal);
}

size_t RouletteBetPos::CoinIndexOf(int stake) {
    constexpr std::array<int, 6> kSteps{5, 10, 50, 100, 500, 1000};
    // Counts the steps the stake has reached: 75 passes 5, 10 and 50 but not 100, giving 3, and
    // 1000 or more gives 6.
    size_t k = 0;
    while (k < kSteps.size() && stake >= kSteps[k]) ++k;
    return k;
}

void RouletteBetPos::ShowStake() {
    if (valTxt) valTxt->SetText(BetVal > 0 ? std::to_string(BetVal) : std::string());
    if (coin) coin->SetActive(BetVal > 0);
    displayCoin();
}

void RouletteBetPos::displayCoin() {
    if (!coin) return;
    if (BetVal > 0) {
        const size_t k = CoinIndexOf(BetVal);
        auto* image = coin->GetComponent<platform::Image>();
        // A short list or an empty entry leaves the chip with the picture it had.
        if (image && k < dispCoin.size() && dispCoin[k]) image->SetSprite(dispCoin[k]);
    }
    if (auto* rect = coin->GetComponent<platform::RectTransform>()) rect->SetLocalScale({1.2f, 1.2f});
}

void RouletteBetPos::showWinmarker() {
    if (winMarker) winMarker->SetActive(true);
}

void RouletteBetPos::OnPointerLeft() {
    platform::Log::Info("Mouse Exit");
    SpinBetPos::OnPointerLeft();
}
