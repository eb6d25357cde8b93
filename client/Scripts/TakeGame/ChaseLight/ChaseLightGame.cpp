// The chase-light game's differences from the skeleton.
#include "TakeGame/ChaseLight/ChaseLightGame.h"

#include "Shell/gameData.h"
#include "Shell/popperEffect.h"
#include "TakeGame/TakeHistory.h"
#include "platform/core/NumberFormat.h"

// Adapts the take-game skeleton through its overrides, with Row() deciding the optional pieces.
// The bonus, history and score displays read the round record held by Cycle(), so they show
// whatever the skeleton last stored there. Scene elements are checked before use, since not each
// game has them all.
void ChaseLightGame::Start() {
    if (Row().playerName && playerNameTxt) playerNameTxt->SetText(Str(gameData::playerName));
    TakeGameController::Start();
}

TakeGameController::Sound ChaseLightGame::SoundOf(TakeSound sound) const {
    switch (sound) {
        case TakeSound::Win:
            return &AudioManager::FunGreen_PlayWonSound;
        case TakeSound::Lose:
            return &AudioManager::FunGreen_PlayLoseSound;
        case TakeSound::Take:
            return &AudioManager::DizirAviro_PlayTakeSound;
        case TakeSound::ExitClick:
            return &AudioManager::D2UZir_PlayButtonClickSound;
        // Sounds without a case of their own keep the skeleton's choice.
        default:
            return TakeGameController::SoundOf(sound);
    }
}

void ChaseLightGame::OnHook(TakeHook hook) {
    if (hook == TakeHook::WinShown && Row().confettiOnWin && popper) popper->Play();
}

// The number is ignored: the resting display here depends on the record's bonus alone.
void ChaseLightGame::RestResult(int) {
    // Where the skeleton rests its wheel, the bonus picture shows the last bonus.
    if (bonusAnimClass) bonusAnimClass->showLastBonus(Cycle().Record().bonus);
}

void ChaseLightGame::ShowHistory() {
    const RoundRecord& record = Cycle().Record();
    // One cell is requested per history box, so both lists share the index i below.
    const std::vector<TakeHistoryCell> cells =
        TakeHistory::Cells(record.historyWinNo, record.historyBonus, HistoryBox.size(), Row().Positions());
    for (size_t i = 0; i < HistoryBox.size(); ++i) {
        const int n = cells[i].number;
        // A negative number marks no result, and skipping it keeps the box's present content. The
        // upper check is against the sprite list, which is set in the scene separately from the
        // position count.
        if (!HistoryBox[i] || n < 0 || static_cast<size_t>(n) >= HistorySprites.size()) continue;
        HistoryBox[i]->setHistory(n, HistorySprites[static_cast<size_t>(n)], cells[i].bonus);
    }
}

void ChaseLightGame::UpdateScoreBoard() {
    const RoundRecord& r = Cycle().Record();
    if (totalBetTxt) totalBetTxt->SetText(r.totalBet > 0 ? std::to_string(r.totalBet) : "");
    if (totalWinTxt)
        totalWinTxt->SetText(r.winAmount > 0 ? platform::NumberFormat::Shortest(r.winAmount) : "");
    // Unlike the two totals, a balance of zero is still written out.
    if (balanceTxt) balanceTxt->SetText(platform::NumberFormat::Shortest(r.playerCredit));
}
