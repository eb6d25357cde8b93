// Writing the round's figures, message and control states onto the screen.
#include "RoundScreen/RoundScreen.h"

#include "platform/core/NumberFormat.h"

// Writes figures, messages and control states to the widgets that are set and skips the missing
// ones. Of finds or adds the component, after which the caller fills in its texts; the score
// methods format their numbers and pass them to SetText. Only the passing message involves time,
// through a delayed call that hides the line.
RoundScreen& RoundScreen::Of(platform::Object& object) {
    if (RoundScreen* screen = object.GetComponent<RoundScreen>()) return *screen;
    return *object.AddComponent<RoundScreen>();
}

void RoundScreen::ShowScores(double balance, double totalBet, double totalWin) const {
    SetText(totalBetTxt, look.totalBet.Write(totalBet));
    SetText(totalWinTxt, look.totalWin.Write(totalWin));
    SetText(balanceTxt, look.balance.Write(balance));
}

// Leaves the total bet text as it stands during the count.
void RoundScreen::ShowCounting(double win, double balance, const std::string& winFormat) const {
    SetText(totalWinTxt, platform::NumberFormat::Format(win, winFormat));
    SetText(balanceTxt, platform::NumberFormat::Format(balance, "0.00"));
}

void RoundScreen::ShowOpeningBalance(double balance) const {
    SetText(balanceTxt, platform::NumberFormat::Shortest(balance));
}

void RoundScreen::ShowPassingMessage(std::string text, double seconds) {
    // A hide still pending from an earlier message would otherwise cut this one short.
    CancelInvoke("HideMessage");
    if (msgTxt) {
        msgTxt->SetText(std::move(text));
        msgTxt->GetObject().SetActive(true);
    }
    Invoke("HideMessage", seconds, [this] { HideMessage(); });
}

void RoundScreen::HideMessage() {
    if (!msgTxt) return;
    msgTxt->SetText("");
    msgTxt->GetObject().SetActive(false);
}

void RoundScreen::SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void RoundScreen::Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void RoundScreen::SetControl(const platform::Ref<platform::Button>& button,
                             const platform::Ref<platform::Object>& anim, const ControlState& state) {
    // Button and highlight are tested separately, so a control that has only one of them still
    // follows its state.
    if (button) {
        button->SetInteractable(state.enabled);
        button->GetObject().SetActive(state.shown);
    }
    Show(anim, state.highlighted);
}
