// Roruzo Zad's controller: the take-game skeleton with three boards (Single 10, Double 100, Triple 1000)
// staked through the skeleton's one bet book, three digit wheels for the hundreds, tens and units of the
// 0-999 result, the Triple board's tabs, the winning highlights and needles, and the zoom: with it on,
// the first tap on a board only enlarges it (the layout changer) and the wheels zoom for the draw.
#pragma once

#include <array>
#include <vector>

#include "DigitWheel/TplFunWheelController.h"
#include "TakeGame/RoruzoZad/Double.h"
#include "TakeGame/RoruzoZad/RowColAll.h"
#include "TakeGame/RoruzoZad/Single.h"
#include "TakeGame/RoruzoZad/TplFunBetLayoutChanger.h"
#include "TakeGame/RoruzoZad/TplFunHistoryBox.h"
#include "TakeGame/RoruzoZad/TplFunTabSelectionManager.h"
#include "TakeGame/RoruzoZad/Triple.h"
#include "TakeGame/TakeGameController.h"

class TplFun : public TakeGameController {
public:
    static constexpr double kWheelZoomOutDelay = 1.5;

    // Scene settings. The skeleton's `BetPosButtons` are filled from the three boards when the scene starts.
    platform::Ref<TplFunTabSelectionManager> tabSelectionManagerClass;
    std::vector<platform::Ref<TplFunHistoryBox>> SingleHistoryBox, DoubleHistoryBox, TripleHistoryBox;
    platform::Ref<platform::Button> ZoomOnButton, ZoomOffButton;
    platform::Ref<Single> singleBets;
    platform::Ref<Double> doubleBets;
    platform::Ref<Triple> tripleBets;
    platform::Ref<platform::Object> centerAnim, needleBlink;
    platform::Ref<platform::Text> needleTplTxt, needleDblTxt, needleSnglTxt, needleFullWinNoTxt;
    platform::Ref<TplFunWheelController> wheel1, wheel2, wheel3;
    platform::Ref<TplFunBetLayoutChanger> betLayoutChanger;

    int Wheelcompleted = 0;
    bool highLighting = false;
    bool zoomFlag = true;

    void ZoomOnClicked();
    void ZoomOffClicked();
    // A group button's tap: enlarges its board first with zoom on, else one chip on (or off) every member.
    void GroupPlaced(RowColAll& group);
    void GroupRemoved(RowColAll& group);
    // A tab tap: with zoom on and the Triple board small it only enlarges the board.
    void TabTapped(TplFunTab& tab);
    void OnWheelFinished(int index);
    void stopCenterAnim();
    void HighLightWinningPos();
    void HideHighLightingWinPos();

protected:
    void Start() override;
    TakeGameSettings BettingSettings() const override { return TakeGameSettings::RoruzoZad(); }
    TakeRoundSettings RoundSettings() const override { return TakeRoundSettings::RoruzoZad(); }
    Sound SoundOf(TakeSound sound) const override;
    bool TakesChip(TakeBetPos& position) override;
    void OnRebet(bool changed) override;
    void OnControls(const TakeButtonStates& states) override;
    void OnHook(TakeHook hook) override;
    void RestResult(int number) override;
    void ShowHistory() override;

private:
    void InitializeBoards();
    void Spin();
    void ZoomOutAllBetPanels();
    void setInitialWheelsPos(int number);
    void ShowPageOfTripleStakes();
    bool Enlarged(TplFunBoard board) const;
    void Enlarge(TplFunBoard board);
    std::vector<Double*> Grids() const;
    std::array<TplFunBetPos*, 3> WinningPositions(int number) const;

    std::vector<platform::Subscription> events_;
    int highlighted_ = -1;  // the number whose positions are lit
};
