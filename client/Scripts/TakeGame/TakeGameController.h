// The controller every take game's scene carries: it feeds the round clock's seconds, the controls and the
// exchanges' answers to the round cycle, and carries out the steps it returns on the screen, the clock,
// the sound player and the network (bets and claims through the request routine, the result through the
// fetcher, the clock through its re-synchronisation). A game derives from it and gives its settings, its
// result animation and what its own pieces do at the cycle's hooks. The session record mirrors the round.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "RoundScreen/RoundScreen.h"
#include "Shell/AudioManager.h"
#include "TakeGame/TakeBetPos.h"
#include "TakeGame/TakeButtonRules.h"
#include "TakeGame/TakeCoinButton.h"
#include "TakeGame/TakeCoinSelectionManager.h"
#include "TakeGame/TakeHistory.h"
#include "TakeGame/TakeResultAnimation.h"
#include "TakeGame/TakeRoundCycle.h"
#include "TakeGame/funGreenCoinAnim.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "TakeGame/TakeWinManager.h"
#include "TakeGame/gameCounterUpdate.h"

class BonusPopupAnimator;

class TakeGameController : public platform::Component {
public:
    using Sound = void (AudioManager::*)();

    // Scene settings.
    platform::Ref<platform::Text> balanceTxt, totalBetTxt, totalWinTxt, msgTxt, timerTxt;
    platform::Ref<BonusPopupAnimator> bonusPopup;   // shown after a spin with a bonus, hidden at 10 s
    platform::Ref<platform::Image> timerFillImage;  // games whose clock has a fill
    std::vector<platform::Ref<TakeBetPos>> BetPosButtons;
    std::vector<platform::Ref<TakeCoinButton>> Coins;
    platform::Ref<TakeResultAnimation> wheelSpinner;
    platform::Ref<TakeCoinSelectionManager> coinSelectionManagerClass;
    platform::Ref<TakeWinManager> WinManagerClass;
    platform::Ref<gameCounterUpdate> gameCounterUpdateClass;
    platform::Ref<funGreenCoinAnim> funGreenCoinAnimClass;
    // Games that reach the coin shower through the object carrying it: shown first, then its shower started.
    platform::Ref<platform::Object> coinfallAnim;
    platform::Ref<platform::Button> BetButton, PrevButton, TakeButton, CancelBetButton,
        CancelSpecificBetButton, DoubleButton, ZoomButton;
    platform::Ref<platform::Object> BetButtonAnim, PrevBtnAnim, TakeButtonAnim, CancelBetButtonAnim,
        CancelSpecificBetButtonAnim;
    platform::Ref<platform::Object> clockBaseBlink;

    // Round.
    void OnTimerSecondChanged(int seconds);
    void WheelRotationCompleted();
    void closeThisGame();
    void sessionExpired();
    virtual void exitButton_clicked();

    // Betting.
    void PlaceBet(int index, TakeBetPos& position);
    void RemoveBet(int index, TakeBetPos& position);
    void clearAllBetPos_Clicked();
    void cancelSpecificBetButton_Clicked();
    void PrevButtonClick();
    void DoubleButtonClick();
    void BetButtonClick();
    void takeButtonClicked();
    // The chip value selected without sound (the start, the eraser falling back); games without a chip
    // group show the selection themselves.
    virtual void DefaultCoinSelected(int chipVal);

    // Answers raised by the fetcher and the clock re-synchronisation.
    void ResultArrived(const TakeWinResponse& result);
    void FetchEnded(FetchStep step);
    void ResyncAnswered(const std::string& body, double networkDelay);
    void ResyncFailed(const std::string& error);

    TakeRoundCycle& Cycle() { return *cycle_; }
    bool HasCycle() const { return cycle_.has_value(); }
    float remainingTime() const { return cycle_ ? cycle_->RemainingTime() : 0; }

protected:
    void Start() override;
    void OnDestroy() override;

    // What the game differs in.
    virtual TakeGameSettings BettingSettings() const = 0;
    virtual TakeRoundSettings RoundSettings() const = 0;
    // Each position's maximum, in position order (empty: the game's default maximum).
    virtual std::vector<int> PositionMaxima() const;
    // The `win_values` of the bet form for these stakes; nothing for a game that sends none.
    virtual std::optional<std::vector<int>> WinValuesFor(const std::vector<int>& stakes) const;
    virtual Sound SoundOf(TakeSound sound) const;
    virtual Sound ChipSound(BetSound sound) const;
    virtual void OnHook(TakeHook) {}
    // A tap on an open position, before its chip goes down: false takes no chip (the game refused the tap,
    // or turned it to something else, such as enlarging the board first).
    virtual bool TakesChip(TakeBetPos&) { return true; }
    // A chip is about to go on an open position, or a rebet has just been put on the table.
    virtual void BeforeChipsPlaced() {}
    // After every rebet, also a refused one; `changed` when the stakes went on the table.
    virtual void OnRebet(bool changed) {
        if (changed) BeforeChipsPlaced();
    }
    // The controls have just been set for the round's state: the game sets its own controls alike.
    virtual void OnControls(const TakeButtonStates&) {}
    virtual void ShowBonus(int bonus);
    // The result display comes to rest on the round's (or the last) result: the wheel by default.
    virtual void RestResult(int number);
    virtual void ShowHistory() {}
    virtual void UpdateScoreBoard();
    // The chips open (betting open) or closed.
    virtual void SetChipsActive(bool active);

    // Writes the round's history into the game's cells, most recent first; a cell without a result keeps
    // what it shows.
    template <class Box>
    void ShowHistoryIn(const std::vector<platform::Ref<Box>>& boxes) {
        const std::vector<TakeHistoryCell> cells = HistoryCells(boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] && cells[i].number >= 0) boxes[i]->setHistory(cells[i].number, cells[i].bonus);
    }
    std::vector<TakeHistoryCell> HistoryCells(size_t count);

    void Apply(const TakeActions& actions);
    void Play(Sound sound) const;

private:
    void Carry(const TakeAction& action);
    void ApplyButtons();
    void ShowStakes();
    void ResetPositions();
    void MirrorSession() const;
    void SendBet();
    void StartTake();
    void StartCoinShower();
    void LeaveGame(const std::string& scene, bool click);
    void AfterBetChange(const BetOutcome& outcome);
    void SubscribeHelpers();
    std::optional<size_t> IndexOf(const TakeBetPos& position) const;
    platform::Routine AnimateTake();
    TakeEntry EntryFromSession() const;

    std::optional<TakeRoundCycle> cycle_;
    platform::Ref<RoundScreen> screen_;  // on this object, with the score texts and message line above
    platform::Subscription secondSubscription_;
    std::vector<platform::Subscription> helperSubscriptions_;  // the fetcher, the re-sync, the positions
    double requestStartTime_ = 0;
    float createdRemaining_ = 0;
};
