// The controller every socket game's scene carries: it opens the scene's WebSocket through the network
// phase (which pumps it and, when the scene goes, closes it within a bounded wait), feeds its events, the
// round clock's seconds, the delayed calls, the controls and the balance refresh's answers to the round
// cycle, and carries out the steps it returns. A game derives from it and gives its round constants, its
// win values and what its own widgets do (popups, dialogue, the result show, the history, the table).
// The session record mirrors the round after every step.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "RoundScreen/RoundScreen.h"
#include "Shell/AudioManager.h"
#include "SocketGame/SocketRoundCycle.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/net/WebSocketHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class BonusPopupAnimator;

class SocketGameController : public platform::Component {
public:
    using Sound = void (AudioManager::*)();

    SocketGameController();
    ~SocketGameController() override;

    // Scene settings.
    std::string serverIP = "127.0.0.1";
    int serverPort = 0;  // 0: the game's own port
    std::string scheme;  // empty: the game's own ("ws")
    platform::Ref<platform::Text> balanceTxt, totalBetTxt, totalWinTxt, timerTxt;
    platform::Ref<platform::Text> messageTxt;  // the roulette variant's report line
    platform::Ref<platform::Button> DoubleButton, RepeatButton, ClearButton, CloseButton, InfoButton;
    platform::Ref<platform::Button> RemoveButton;  // the roulette variant's
    platform::Ref<BonusPopupAnimator> bonusPopup;
    platform::Ref<platform::Object> networkErrorMsg;

    // Bound to the scene's buttons.
    void clearAllBetPos_Clicked();
    void DoubleButtonClick();
    void PrevButtonClick();
    void exitButton_clicked();
    void closeThisGame();
    void sessionExpired();

    // Called by the game's widgets.
    void PlaceAt(size_t position);
    void RemoveAt(size_t position);
    void cardDistributionCompleted(const std::string& side);

    SocketRoundCycle& Cycle() { return *cycle_; }
    bool HasCycle() const { return cycle_.has_value(); }
    const platform::WebSocketHandle& Socket() const { return socket_; }
    // The address the scene connects to.
    std::string SocketUrl() const;

protected:
    void Start() override;
    void OnDestroy() override;

    // What the game differs in.
    virtual SocketRoundSettings RoundSettings() const = 0;
    virtual std::vector<double> WinValuesFor(std::span<const int> stakes) const = 0;
    virtual void ShowLoadingCover(bool shown) = 0;
    virtual void ShowPopup(const std::string& key) = 0;
    virtual void HidePopup() = 0;
    virtual void ShowDialogue(const std::string& key) = 0;
    virtual void StartResultShow() = 0;
    virtual void ResetResultShow() = 0;
    virtual void ShowWin(double amount) = 0;
    virtual void HideWin() = 0;
    virtual void HighlightSide(const std::string& side) = 0;
    virtual void ShowHistory() = 0;
    virtual void CloseInfoPage() = 0;
    virtual void ShowStakes(std::span<const int> stakes) = 0;
    virtual void SetTableEnabled(bool enabled) = 0;
    virtual Sound SoundOf(SocketSound sound) const;
    // Hooks a game may give: the clock's text and what more it shows of the seconds, the clock shown or
    // hidden, the last result at rest on joining, the reveal step, the roulette variant's report line,
    // and controls of its own after the family's.
    virtual void ShowClock(int seconds, const std::string& text);
    virtual void ShowClockShown(bool) {}
    virtual void ShowLastResult(int) {}
    virtual void ShowReveal() {}
    virtual void ShowMessage(const std::string& text);
    virtual void ApplyGameControls(const SocketControls&) {}
    virtual void UpdateScoreBoard();
    // How the score board writes its figures.
    virtual ScoreLook ScoreBoardLook() const { return ScoreLook::Cents(); }

    void Apply(const SocketActions& actions);
    void Play(Sound sound) const;

private:
    // The round screen on this object, given the score texts and report line above when first asked.
    RoundScreen& Screen();
    class RoundClock;

    void Carry(const SocketAction& action);
    void Connect();
    void SendFrame(const SocketAction& action);
    void ApplyControls();
    void MirrorSession() const;
    void StartRefresh();
    void CloseSocket();
    platform::Routine LeaveGame(std::string scene);

    std::unique_ptr<RoundClock> clock_;
    std::optional<SocketRoundCycle> cycle_;
    platform::Ref<RoundScreen> screen_;
    platform::WebSocketHandle socket_;
    platform::RoutineHandle refresh_{};
    bool refreshRunning_ = false;
    std::optional<bool> tableEnabled_;
    bool destroyed_ = false;
};
