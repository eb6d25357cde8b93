// The single-zero roulette's settings and hooks over the take-game skeleton.
#include "zeduruzedarEu/zeduruzedarEu.h"

#include "Roulette/RouletteTableBuilder.h"
#include "TakeGame/TakeHistory.h"

// Supplies the European table and reacts to the round's hooks with table zoom and the winning
// marker. The table is built on the first call and shared by all instances. Zoom holds the
// player's choice, which zoomToggle changes and applies at once and OnHook applies again as
// betting opens and closes.
const RouletteTable& zeduruzedarEu::FullTable() const {
    static const RouletteTable full = RouletteTableBuilder::European();
    return full;
}

void zeduruzedarEu::zoomToggle() {
    Zoom = !Zoom;
    if (zoomButtonLabel) zoomButtonLabel->SetText(Zoom ? "ZoomOn" : "ZoomOff");
    // The choice and label have already changed, so they stay in step without a zoom object.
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
    // The result is empty when the number has no straight spot; the bounds and null tests cover a
    // scene with fewer buttons than the table has spots.
    std::optional<size_t> spot = Table().StraightOf(Cycle().Record().winNumber);
    if (spot && *spot < BetPosButtons.size() && BetPosButtons[*spot]) BetPosButtons[*spot]->showWinmarker();
}

void zeduruzedarEu::ShowHistory() {
    const TakeRoundRecord r = Cycle().Record();
    const std::vector<TakeHistoryCell> cells =
        TakeHistory::Cells(r.historyWinNo, r.historyBonus, historyBoxes.size(), Table().OutcomeCount());
    // Indexing historyBoxes by i relies on Cells returning no more cells than the box count it was
    // given. A negative number marks a cell without a result, and its box is left as it was.
    for (size_t i = 0; i < cells.size(); ++i)
        if (historyBoxes[i] && cells[i].number >= 0)
            historyBoxes[i]->setHistory(cells[i].number, cells[i].bonus);
}
