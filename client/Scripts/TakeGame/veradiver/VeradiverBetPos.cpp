// The number position's name, label and highlight.
#include "TakeGame/veradiver/VeradiverBetPos.h"

#include <charconv>
#include <string>

#include "platform/core/Object.h"

// Takes the position's number from its object's name at the start, for the label and `betIndex`.
// ShowWinner goes by place in the list instead, not by that number.
std::optional<int> VeradiverBetPos::IndexOfName(std::string_view name) {
    constexpr std::string_view kPrefix = "Bet";
    if (!name.starts_with(kPrefix)) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    int n = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The number must fill the rest of the name: "Bet7" gives 7, while "Bet" and "Bet7a" give
    // nothing.
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return n;
}

void VeradiverBetPos::Start() {
    betposName = GetObject().Name();
    // A name that doesn't fit counts as number 0.
    betIndex = IndexOfName(betposName).value_or(0);
    if (posTxt) posTxt->SetText(std::to_string(betIndex));
    if (highlight) highlight->SetActive(false);
    TakeBetPos::Start();
}

void VeradiverBetPos::ShowWinner(const std::vector<platform::Ref<TakeBetPos>>& positions, int number) {
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    if (number < 0 || static_cast<size_t>(number) >= positions.size()) return;
    if (auto* position = dynamic_cast<VeradiverBetPos*>(positions[static_cast<size_t>(number)].Get()))
        position->showHighLight();
}

void VeradiverBetPos::showHighLight() {
    if (highlight) highlight->SetActive(true);
}
