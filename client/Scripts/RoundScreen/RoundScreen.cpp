// Writing the round's figures and control states onto the screen.
#include "RoundScreen/RoundScreen.h"

#include "platform/core/NumberFormat.h"

void RoundScreen::ShowScores(double balance, int totalBet, double totalWin) const {
    SetText(totalBetTxt, totalBet <= 0 ? "0" : std::to_string(totalBet));
    SetText(totalWinTxt, totalWin > 0 ? platform::NumberFormat::Shortest(totalWin) : "0");
    SetText(balanceTxt, platform::NumberFormat::Format(balance, "0.00"));
}

void RoundScreen::ShowCounting(double win, double balance, const std::string& winFormat) const {
    SetText(totalWinTxt, platform::NumberFormat::Format(win, winFormat));
    SetText(balanceTxt, platform::NumberFormat::Format(balance, "0.00"));
}

void RoundScreen::SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void RoundScreen::Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void RoundScreen::SetControl(const platform::Ref<platform::Button>& button,
                             const platform::Ref<platform::Object>& anim, const ControlState& state) {
    if (button) {
        button->SetInteractable(state.enabled);
        button->GetObject().SetActive(state.shown);
    }
    Show(anim, state.highlighted);
}
