// The controller every on-demand spin game's scene carries: the betting rules of its variant over the
// scene's positions (chips, eraser, remove, clear, double, repeat, quick bets, the reports and the
// button states), one bet post per spin to the smart-game bet address with the wheel started in the
// same frame, the answer read into the session record, the reset after the reveal, the auto-spin series
// (a game without Plus and Minus keeps the count at 1: one spin a press) and the ways out of the game.
// A game derives from it and gives its variant, its win values, its wheel and its reveal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Betting/SpinBetRules.h"
#include "Roulette/BetPosManager.h"
#include "Roulette/SpinBetPos.h"
#include "RoundScreen/RoundScreen.h"
#include "Shell/AudioManager.h"
#include "SpinGame/SpinBetResponse.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class BonusPopupAnimator;

class SpinGameController : public platform::Component, public BetPosManager {
public:
    std::weak_ptr<char> LifeToken() const override { return platform::Component::LifeToken(); }
    using Sound = void (AudioManager::*)();

    // Scene settings.
    platform::Ref<platform::Text> balanceTxt, playerTxt, totalBetTxt, totalWinTxt, msgTxt;
    platform::Ref<BonusPopupAnimator> bonusPopup;
    std::vector<platform::Ref<SpinBetPos>> BetPosButtons;  // wire order
    std::vector<platform::Ref<platform::Button>> Coins;
    platform::Ref<platform::Button> DoubleButton, RepeatButton, ClearButton, SpinButton, RemoveButton,
        CloseButton;
    platform::Ref<platform::Button> OddButton, EvenButton, PlusButton, MinusButton, StopButton;
    std::vector<size_t> oddPositions, evenPositions;
    platform::Ref<platform::Text> autoSpinCountTxt;

    // The spins one press of Spin makes, and whether an automatic series is running.
    int AutoSpinCount = 1;
    bool AutoSpinActive = false;

    // Betting.
    void PlaceBet(int index, SpinBetPos& betposbutton) override;
    void RemoveBet(int index, SpinBetPos& betposbutton) override;
    void clearValuesInBetPos(SpinBetPos& betposbutton);
    void clearAllBetPos_Clicked();
    void DoubleButtonClick();
    void PrevButtonClick();
    void ODDButton_Clicked();
    void EVENButton_Clicked();
    void storeRebetDatas();
    void changeButtonInteractables();
    void showInitialInteractables();
    void EnableBetPosClicks();
    void DisableBetPosClicks();
    void enableBettingConditions();
    void ShowMessage(const std::string& msg);
    void HideMessage();
    virtual void DefaultCoinSelected(int chipVal);

    // The spin and the ways out.
    void SpinButtonClick();
    void PLUSButtonClicked();
    void MINUSButtonClicked();
    // Ends the series after the running spin, which completes normally.
    void StopButtonClick();
    void exitButton_clicked();
    void closeThisGame();
    void sessionExpired();

    const SpinBetRules& BetRules() const { return *rules_; }
    bool HasRules() const { return rules_.has_value(); }

protected:
    void Start() override;
    void OnDestroy() override;

    // What the game differs in.
    virtual SpinBetVariant Variant() const = 0;
    virtual int Outcomes() const = 0;
    // `win_values` of the bet form for the stakes now on the table; nothing when the game sends none.
    virtual std::optional<std::vector<int>> WinValues() const { return std::nullopt; }
    // The wheel starts in the frame the request goes out.
    virtual void OnSpinSent() {}
    virtual void OnResultReceived(int /*winNumber*/) {}
    virtual void OnBettingOpened() {}
    virtual void OnBettingClosed() {}
    virtual void OnTableOpenable() {}  // betting opened, or there is no balance to open it
    // The popup variant's message channel.
    virtual void ShowPopup(const std::string& /*key*/) {}
    virtual void UpdateScoreBoard();
    // How the score board writes its figures.
    virtual ScoreLook ScoreBoardLook() const { return ScoreLook::Worded(); }
    virtual Sound ChipSound(BetSound sound) const;
    virtual Sound ButtonClickSound() const { return &AudioManager::D2UZir_PlayButtonClickSound; }

    // After the reveal: the round's flags and figures cleared, the table empty (the server's balance
    // already has the stakes) and betting opened again when there is a balance.
    void ResetRound();
    // After a result: the next spin of an automatic series the credit still covers, else ResetRound.
    void ContinueSeriesOrReset();
    void ShowAutoSpinCount() const;
    void Play(Sound sound) const;
    void SetText(const platform::Ref<platform::Text>& text, std::string value) const;

private:
    void AfterChange(const SpinBetResult& result);
    void Report(SpinBetReport report);
    void ShowStakes();
    void MirrorSession() const;
    void SendBet();
    void onBetSendingSuccess(const std::string& body);
    void LeaveGame(const std::string& scene);
    void startNewSpin();
    void makeStopButtonActive();
    void ShowStopOff();
    std::optional<size_t> IndexOf(const SpinBetPos& position) const;

    // The round screen on this object, given the score texts and message line above when first asked.
    RoundScreen& Screen();

    std::optional<SpinBetRules> rules_;
    platform::Ref<RoundScreen> screen_;
};
