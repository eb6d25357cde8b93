// The single-zero roulette's settings and hooks over the take-game skeleton.
#include "TakeGame/zeduruzedarEu/zeduruzedarEu.h"

#include "Roulette/RouletteTableBuilder.h"

// Gives the skeleton the European table and drives the zoom, win marker and history. Zoom records
// what was toggled, not the table's present size: BettingClosing shrinks the table but leaves Zoom
// set, so the next BettingOpening enlarges it again.
const RouletteTable& zeduruzedarEu::FullTable() const {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const RouletteTable full = RouletteTableBuilder::European();
    return full;
}

void zeduruzedarEu::zoomToggle() {
    Zoom = !Zoom;
    if (zoomButtonLabel) zoomButtonLabel->SetText(Zoom ? "ZoomOn" : "ZoomOff");
    if (!tableZoomClass) return;
    if (Zoom) {
        tableZoomClass->StartZooming();
    } else {
        tableZoomClass->StopZooming();
    }
}

void zeduruzedarEu::OnHook(TakeHook hook) {
    switch (hook) {
        case TakeHook::BettingOpening:
            if (Zoom && tableZoomClass) tableZoomClass->StartZooming();
            return;
        case TakeHook::BettingClosing:
            if (Zoom && tableZoomClass) tableZoomClass->StopZooming();
            return;
        case TakeHook::OutcomeShowing:
            return HighLightWinningPos();
        default:
            return;
    }
}

void zeduruzedarEu::HighLightWinningPos() {
    // Without a position for the drawn number, no marker is shown.
    if (TakeBetPos* position = DrawnNumberPosition()) position->showWinmarker();
}

void zeduruzedarEu::ShowHistory() {
    ShowHistoryIn(historyBoxes);
}
