// The take position's stake display, highlight and where its clicks go.
#include "TakeGame/TakeBetPos.h"

#include "platform/core/Log.h"

using platform::PointerButton;

// Puts the glows out and shows the starting stake before the shared spot's own Start runs.
void TakeBetPos::Start() {
    for (auto& g : glow)
        if (g) g->SetActive(false);
    ShowStake();
    BetSpot::Start();
}

void TakeBetPos::OnPointerEntered() {
    if (look.hoverGlow) BetSpot::OnPointerEntered();
}

void TakeBetPos::OnPointerLeft() {
    if (!look.exitLog.empty()) platform::Log::Info(look.exitLog);
    // The hold ends whatever the look; only the highlight depends on it, so a game that lights
    // positions itself keeps its light.
    StopHold();
    if (look.hoverGlow) Highlight(false);
}

void TakeBetPos::Act(PointerButton button) {
    if (button == PointerButton::Primary) OnPlace.Raise(*this);
    if (button == PointerButton::Secondary) OnRemove.Raise(*this);
}

void TakeBetPos::ShowStake() {
    // A stake of 0 shows as an empty label without a chip, not as "0".
    if (valTxt) valTxt->SetText(BetVal > 0 ? std::to_string(BetVal) : std::string());
    if (coin) coin->SetActive(BetVal > 0);
}

void TakeBetPos::Highlight(bool value) {
    BetSpot::Highlight(value);
    // A look with scale 1 leaves the target's scale alone; otherwise switching off sets it to 1,
    // not to an earlier value.
    if (target && look.highlightScale != 1) {
        const float scale = value ? look.highlightScale : 1.0f;
        target->SetLocalScale({scale, scale});
    }
}

void TakeBetPos::showWinmarker() {
    if (winMarker) winMarker->SetActive(true);
}

void TakeBetPos::hideWinmarker() {
    if (winMarker) winMarker->SetActive(false);
}
