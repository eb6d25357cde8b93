// The Blue and Green roulette's controller ("G-16" scene "BlueRoulette", "G-15" scene "GreenRoulette"):
// the socket family's controller in the roulette variant of the betting rules, on the single-zero
// 156-position table, with the round constants of a 40 s round, the clock ring, the tilted wheel set at
// the join and spun to the server's number at the draw, and the reveal: marker, number and its voice,
// the colour voice 1.5 s later, the win 1.5 s after that and the refresh 2 s after the colour voice.
#pragma once

#include <vector>

#include "Roulette/BetPosManager.h"
#include "Roulette/RouletteCoin.h"
#include "Roulette/RouletteCoinSelectionManager.h"
#include "Roulette/RouletteHistoryManager.h"
#include "Roulette/RouletteTable.h"
#include "Roulette/popupMessage.h"
#include "SocketGame/BlueRoulette/BlueNeighbourBetPos.h"
#include "SocketGame/BlueRoulette/BlueRouletteBetPos.h"
#include "SocketGame/SocketGameController.h"
#include "platform/ui/Image.h"

class BlueRouletteWheel;

class managerBlueRoulette : public SocketGameController, public BetPosManager {
public:
    static constexpr int kServerPort = 25009;
    static constexpr int kEraserChip = 8;

    int totalTime = 40;  // the round a full clock ring stands for
    platform::Ref<platform::Text> playerTxt, msgTxt, finalWinNoTxt, handIdTxt;
    platform::Ref<platform::Image> timerFillImage;
    platform::Ref<platform::Object> clock, Rules, coinFlyAnim;
    std::vector<platform::Ref<SpinBetPos>> BetPosButtons;           // wire order, at most 156
    std::vector<platform::Ref<BlueRouletteBetPos>> TablePositions;  // the straight of each number
    std::vector<platform::Ref<BlueNeighbourBetPos>> NeighbourPositions;
    std::vector<platform::Ref<platform::Button>> Coins;  // entry 8 is the eraser
    platform::Ref<BlueRouletteWheel> wheelSpinner;
    platform::Ref<RouletteCoinSelectionManager> coinSelectionManagerClass;
    platform::Ref<RouletteHistoryManager> Historymanager;
    platform::Ref<popupMessage> Popupmsg;
    platform::Ref<platform::Button> RulesButton;

    // The round constants, table and frames of both scenes.
    static SocketRoundSettings Settings();
    static const RouletteTable& Table();
    // The "win_values" of a bet frame: what each number returns on these stakes.
    static std::vector<double> WinValuesOf(std::span<const int> stakes);

    // Bound to the table and the buttons.
    void PlaceBet(int index, SpinBetPos& betposbutton) override;
    void RemoveBet(int index, SpinBetPos& betposbutton) override;
    std::weak_ptr<char> LifeToken() const override { return platform::Component::LifeToken(); }
    void showRules();
    void hideRules();
    void DefaultCoinSelected(int chipVal);
    // Called by the wheel when it stops.
    void WheelRotationCompleted();

    // The total a straight position's number returns: its relatives' stakes times their payouts.
    static int winValueAtPos(const BlueRouletteBetPos& p);

protected:
    void Start() override;
    SocketRoundSettings RoundSettings() const override { return Settings(); }
    std::vector<double> WinValuesFor(std::span<const int> stakes) const override {
        return WinValuesOf(stakes);
    }
    void ShowLoadingCover(bool) override {}
    void ShowPopup(const std::string& key) override;
    void HidePopup() override;
    // The roulette has one picture message: the dialogue's keys go to it.
    void ShowDialogue(const std::string& key) override { ShowPopup(key); }
    void ShowMessage(const std::string& text) override;
    void StartResultShow() override;
    void ResetResultShow() override;
    void ShowWin(double amount) override;
    void HideWin() override;
    void HighlightSide(const std::string& side) override;
    void ShowReveal() override;
    void ShowHistory() override;
    void CloseInfoPage() override {}
    void ShowStakes(std::span<const int> stakes) override;
    void SetTableEnabled(bool enabled) override;
    void ApplyGameControls(const SocketControls& controls) override;
    void ShowClock(int seconds, const std::string& text) override;
    void ShowClockShown(bool shown) override;
    void ShowLastResult(int number) override;
    Sound SoundOf(SocketSound sound) const override;
    ScoreLook ScoreBoardLook() const override { return ScoreLook::Worded(); }

private:
    void DisplayFinalWinNumber(int number);
    std::optional<size_t> IndexOf(const SpinBetPos& position) const;

    platform::Subscription spinCompleted_;
};
