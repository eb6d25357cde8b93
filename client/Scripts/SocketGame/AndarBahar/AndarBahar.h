// The Andar Bahar controller ("G-14", scene "AndarBahar"): the socket family's controller with Andar
// Bahar's round constants and WinValues, its 24 positions and chips, the card show, the dealer's dialogue
// and popup, the win popup, the info page and the last-results cells.
#pragma once

#include <vector>

#include "SocketGame/AndarBahar/ABBetPos.h"
#include "SocketGame/AndarBahar/ABCoin.h"
#include "SocketGame/AndarBahar/ABCoinSelectionManager.h"
#include "SocketGame/AndarBahar/ABDialogues.h"
#include "SocketGame/AndarBahar/ABHistoryBox.h"
#include "SocketGame/AndarBahar/ABInfopage.h"
#include "SocketGame/AndarBahar/ABPopupMessage.h"
#include "SocketGame/AndarBahar/ABWinPopup.h"
#include "SocketGame/AndarBahar/ABWinShow.h"
#include "SocketGame/SocketGameController.h"
#include "platform/core/Event.h"

class AndarBahar : public SocketGameController {
public:
    int totalTime = 60;  // never read: the round's length comes from the server's stamps
    std::vector<platform::Ref<ABBetPos>> BetPosButtons;
    std::vector<platform::Ref<ABCoin>> Coins;
    platform::Ref<ABCoinSelectionManager> coinSelectionManagerClass;
    std::vector<platform::Ref<ABHistoryBox>> HistoryBox;
    std::vector<platform::SpritePtr> HistorySprites;      // card faces by card id
    std::vector<platform::SpritePtr> HistorySideSprites;  // side marks by side id (0 Andar, 1 Bahar)
    platform::Ref<ABWinPopup> WinPopupClass;
    platform::Ref<ABPopupMessage> Popupmsg;
    platform::Ref<ABDialogues> Dialogue;
    platform::Ref<ABWinShow> cardShowManager;
    platform::Ref<ABInfopage> infopage;
    platform::Ref<platform::Object> AndarBaharLoadingBg;

    void DefaultCoinSelected(int chipVal);
    void HighLightWinningPos(const std::string& Side);

protected:
    void Start() override;
    SocketRoundSettings RoundSettings() const override { return SocketRoundSettings::AndarBahar(); }
    std::vector<double> WinValuesFor(std::span<const int> stakes) const override;
    void ShowLoadingCover(bool shown) override;
    void ShowPopup(const std::string& key) override;
    void HidePopup() override;
    void ShowDialogue(const std::string& key) override;
    void StartResultShow() override;
    void ResetResultShow() override;
    void ShowWin(double amount) override;
    void HideWin() override;
    void HighlightSide(const std::string& side) override { HighLightWinningPos(side); }
    void ShowHistory() override;
    void CloseInfoPage() override;
    void ShowStakes(std::span<const int> stakes) override;
    void SetTableEnabled(bool enabled) override;

private:
    std::vector<platform::Subscription> widgetSubscriptions_;  // the positions and the card show
};
