// The number position's look.
#include "TakeGame/yellowVeradiver/YellowFunBetPos.h"

#include <charconv>
#include <string>

#include "platform/core/Object.h"

std::optional<int> YellowFunBetPos::IndexOfName(std::string_view name) {
    constexpr std::string_view kPrefix = "Bet";
    if (!name.starts_with(kPrefix)) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    int n = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return n;
}

void YellowFunBetPos::Start() {
    betposName = GetObject().Name();
    betIndex = IndexOfName(betposName).value_or(0);
    if (posTxt) posTxt->SetText(std::to_string(betIndex));
    if (highlight) highlight->SetActive(false);
    TakeBetPos::Start();
}

void YellowFunBetPos::ShowStake() {
    const bool staked = BetVal > 0;
    if (valTxt) valTxt->SetText(staked ? std::to_string(BetVal) : "");
    if (ButtonImage) ButtonImage->SetSprite(staked ? bettedSprite : normalSprite);
}

void YellowFunBetPos::resetValues() {
    TakeBetPos::resetValues();
    if (highlight) highlight->SetActive(false);
}

void YellowFunBetPos::showHighLight() {
    if (highlight) highlight->SetActive(true);
}
