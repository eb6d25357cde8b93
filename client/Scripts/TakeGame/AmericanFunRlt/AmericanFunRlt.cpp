// The double-zero roulette's settings over the take-game skeleton and what its own pieces do at the
// round's hooks: the layouts, the wheel zoom, the win marker and the history cells.
#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"

#include "Roulette/RouletteTableBuilder.h"
#include "Shell/gameData.h"

const RouletteTable& AmericanFunRlt::FullTable() const {
    static const RouletteTable full = RouletteTableBuilder::American();
    return full;
}

void AmericanFunRlt::Start() {
    zoomFlag = true;
    if (ZoomButton) ZoomButton->AddClickListener(*this, [this](platform::Button&) { zoomButtonClicked(); });
    TakeGameController::Start();
}

void AmericanFunRlt::OnHook(TakeHook hook) {
    BetLayoutController* layout = BetLayoutControllerClass.Get();
    switch (hook) {
        case TakeHook::BettingClosing:
            if (layout) layout->RestoreLayout();
            if (winMarkerOn) WinMarkerOff();
            return;
        case TakeHook::BetSending:
            if (layout) layout->RestoreLayout();
            return;
        case TakeHook::SpinStarting:
            if (layout) layout->ZoomInWheel();
            return;
        case TakeHook::OutcomeShowing:
            if (layout) layout->ZoomOutWheel();
            HighLightWinningPos();
            return;
        case TakeHook::BettingOpening:
        case TakeHook::WinShown:
            return;
    }
}

void AmericanFunRlt::BeforeChipsPlaced() {
    if (zoomFlag && BetLayoutControllerClass) BetLayoutControllerClass->ZoomLayout();
    if (winMarkerOn) WinMarkerOff();
}

void AmericanFunRlt::zoomButtonClicked() {
    zoomFlag = !zoomFlag;
    if (zoomButtonLabel) zoomButtonLabel->SetText(zoomFlag ? "Wheel Zoom: ON" : "Wheel Zoom: OFF");
    // Switching on waits for the next chip; switching off restores the table at once.
    if (!zoomFlag && BetLayoutControllerClass) BetLayoutControllerClass->RestoreLayout();
}

void AmericanFunRlt::HighLightWinningPos() {
    // The session record is mirrored after the round's steps, so the number is read from the round.
    TakeBetPos* position = DrawnNumberPosition();
    if (!position) return;
    position->showWinmarker();
    markedPosition_ = position;
    winMarkerOn = true;
}

void AmericanFunRlt::WinMarkerOff() {
    // The marker shown is the one hidden, even if the result moved on since.
    if (markedPosition_) markedPosition_->hideWinmarker();
    markedPosition_ = nullptr;
    winMarkerOn = false;
}

void AmericanFunRlt::ShowHistory() {
    ShowHistoryIn(HistoryBox);
}
