// The position's looks and where its clicks go.
#include "SocketGame/AndarBahar/ABBetPos.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include <array>

namespace {

constexpr platform::Color kClosedTint{0.3529412f, 0.3529412f, 0.3529412f, 1};

}  // namespace

// The divisors run from large to small, so the largest that fits wins, and the index is turned
// round because ChipSprites starts with the chip of 5. A stake of 150 fails 500 and 100, divides
// by 50 at i = 2 and gives 5 - 1 - 2 = 2; a stake of 7 gives none.
std::optional<size_t> ABBetPos::ChipSpriteFor(int stake) {
    constexpr std::array<int, 5> kDivisors{500, 100, 50, 10, 5};
    for (size_t i = 0; i < kDivisors.size(); ++i)
        if (stake % kDivisors[i] == 0) return kDivisors.size() - 1 - i;
    return std::nullopt;
}

void ABBetPos::Start() {
    BetSpot::Start();
    if (HighlightObject) HighlightObject->SetActive(false);
    if (ChipImage) ChipImage->GetObject().SetActive(false);
    if (valTxt) valTxt->SetText("");
}

void ABBetPos::ShowStake() {
    if (valTxt) valTxt->SetText(BetVal > 0 ? std::to_string(BetVal) : std::string());
    if (!ChipImage) return;
    ChipImage->GetObject().SetActive(BetVal > 0);
    // Zero divides by 500 and would pick the top chip, so an empty stake must leave before the
    // lookup.
    if (BetVal <= 0) return;
    if (std::optional<size_t> sprite = ChipSpriteFor(BetVal); sprite && *sprite < ChipSprites.size())
        ChipImage->SetSprite(ChipSprites[*sprite]);
}

void ABBetPos::Act(platform::PointerButton button) {
    if (!IsEnabled()) return;
    if (button == platform::PointerButton::Primary) OnPlace.Raise(position);
    if (button == platform::PointerButton::Secondary) OnRemove.Raise(position);
}

void ABBetPos::setActive() {
    SetEnabled(true);
    for (auto& image : buttonImages)
        if (image) image->SetColor({1, 1, 1, 1});
    showHighLight(true, false);
}

void ABBetPos::setDeActive() {
    SetEnabled(false);
    for (auto& image : buttonImages)
        if (image) image->SetColor(kClosedTint);
}

// With yoyo false a timer hides the highlight again; with yoyo true nothing here ends it, and it
// stays until hideHighLight is called.
void ABBetPos::showHighLight(bool val, bool yoyo) {
    if (HighlightObject) HighlightObject->SetActive(val);
    if (!yoyo) Invoke("hideHighLight", kHighlightSeconds, [this] { hideHighLight(); });
}

void ABBetPos::hideHighLight() {
    // Drops a timer still pending after an early hide, which could otherwise cut the next
    // highlight short.
    CancelInvoke("hideHighLight");
    if (HighlightObject) HighlightObject->SetActive(false);
}
