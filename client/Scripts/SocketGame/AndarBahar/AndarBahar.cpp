// Andar Bahar's widgets at the family's steps.
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/ABReturns.h"

// Connects Andar Bahar's widgets to the socket round controller: placing and removing bets go in
// through PlaceAt and RemoveAt, and the round's steps come back as overrides that update the
// table, messages and card show. StartResultShow passes the cycle's dealt cards to the show, whose
// end event returns the winning side through cardDistributionCompleted. The chosen chip is shared
// through gameData::coinValue. A widget that is not set is skipped, so its step does nothing.
void AndarBahar::Start() {
    for (size_t i = 0; i < BetPosButtons.size(); ++i) {
        if (!BetPosButtons[i]) continue;
        // Ties the button to its slot in BetPosButtons, the same index at which ShowStakes reads
        // its stake.
        BetPosButtons[i]->position = i;
        widgetSubscriptions_.push_back(BetPosButtons[i]->OnPlace.Subscribe([this](size_t p) { PlaceAt(p); }));
        widgetSubscriptions_.push_back(
            BetPosButtons[i]->OnRemove.Subscribe([this](size_t p) { RemoveAt(p); }));
    }
    if (cardShowManager)
        widgetSubscriptions_.push_back(cardShowManager->OnShowCompleted.Subscribe(
            [this](const std::string& side) { cardDistributionCompleted(side); }));
    if (coinSelectionManagerClass)
        coinSelectionManagerClass->selectionSound = [this] {
            Play(&AudioManager::FunGreen_PlayChipSelection);
        };
    SocketGameController::Start();
    DefaultCoinSelected(gameData::coinValue);
}

std::vector<double> AndarBahar::WinValuesFor(std::span<const int> stakes) const {
    return ABReturns::WinValues(stakes);
}

void AndarBahar::DefaultCoinSelected(int chipVal) {
    gameData::coinValue = chipVal;
    if (coinSelectionManagerClass) coinSelectionManagerClass->setDefaultCoin();
}

void AndarBahar::HighLightWinningPos(const std::string& Side) {
    // A side that is neither name maps to BetPosButtons.size(), one past the last index, so the
    // bound check below drops it and nothing is lit.
    const size_t position = Side == "Andar"   ? ABReturns::kAndar
                            : Side == "Bahar" ? ABReturns::kBahar
                                              : BetPosButtons.size();
    if (position < BetPosButtons.size() && BetPosButtons[position])
        BetPosButtons[position]->showHighLight(true, false);
}

void AndarBahar::ShowLoadingCover(bool shown) {
    if (AndarBaharLoadingBg) AndarBaharLoadingBg->SetActive(shown);
}

void AndarBahar::ShowPopup(const std::string& key) {
    if (Popupmsg) Popupmsg->showMessage(key);
}

void AndarBahar::HidePopup() {
    if (Popupmsg) Popupmsg->hideMessage();
}

void AndarBahar::ShowDialogue(const std::string& key) {
    if (Dialogue) Dialogue->showMessage(key);
}

void AndarBahar::StartResultShow() {
    if (cardShowManager) cardShowManager->startShow(Cycle().DealtCards(), Cycle().WinNumber());
}

void AndarBahar::ResetResultShow() {
    if (cardShowManager) cardShowManager->ResetCardHolders();
}

void AndarBahar::ShowWin(double amount) {
    if (WinPopupClass) WinPopupClass->ShowPopup(static_cast<float>(amount));
}

void AndarBahar::HideWin() {
    if (WinPopupClass) WinPopupClass->HidePopup();
}

void AndarBahar::ShowHistory() {
    const SocketRoundRecord r = Cycle().Record();
    // Stops at the shorter of cells and records: 10 cells with 6 records touch only the first 6. A
    // record of -1 holds no result, and its cell stays as it was.
    for (size_t i = 0; i < HistoryBox.size() && i < r.historyWinNo.size(); ++i) {
        const int card = r.historyWinNo[i];
        if (card == -1 || !HistoryBox[i]) continue;
        const int side = r.historySide[i];
        // An id outside the list gives a null sprite rather than a bad read: with 52 sprites, 51
        // finds the last one and 52 gives null.
        auto pick = [](const std::vector<platform::SpritePtr>& sprites, int id) {
            return id >= 0 && static_cast<size_t>(id) < sprites.size() ? sprites[static_cast<size_t>(id)]
                                                                       : nullptr;
        };
        HistoryBox[i]->setHistory(pick(HistorySprites, card), pick(HistorySideSprites, side), card);
    }
}

void AndarBahar::CloseInfoPage() {
    if (infopage) infopage->closeInfoPage();
}

void AndarBahar::ShowStakes(std::span<const int> stakes) {
    // Positions beyond the stake list are cleared: with 3 stakes, those from index 3 on get 0.
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i]) BetPosButtons[i]->setValuesTo(i < stakes.size() ? stakes[i] : 0);
}

void AndarBahar::SetTableEnabled(bool enabled) {
    for (auto& position : BetPosButtons) {
        if (!position) continue;
        if (enabled) {
            position->setActive();
        } else {
            position->setDeActive();
        }
    }
    for (auto& chip : Coins) {
        if (!chip) continue;
        if (enabled) {
            chip->setActive();
        } else {
            chip->setDeActive();
        }
    }
}
