// Roruzo Zad's differences from the take skeleton.
#include "TakeGame/RoruzoZad/TplFun.h"

#include "Shell/AudioManager.h"
#include "platform/core/Log.h"

// Joins the three boards into the skeleton's position list and connects the groups, tabs and
// wheels to their handlers. Taps pass through RoruzoZadBoards::Gate, which either enlarges the
// board or lets the action go on. In a round the hooks shrink the boards, spin the wheels and then
// light the winning positions; the third wheel to finish reports the rotation as complete. The
// zoom flag, the highlight flag and the record's winning number are shared by these steps.
void TplFun::Start() {
    InitializeBoards();
    TakeGameController::Start();
    if (coinSelectionManagerClass)
        coinSelectionManagerClass->selectionSound = [this] {
            Play(&AudioManager::TplFun_PlayChipSelectionSound);
        };
    // A bet the server already holds shows its Triple page.
    if (Cycle().Book().TotalBet() > 0) ShowPageOfTripleStakes();
}

// The boards must be joined in the order Single, Double, Triple, because
// RoruzoZadBoards::PositionOf counts on it: Double starts at 10 and Triple at 110. Each board is
// initialised before its list is copied, as the Double grid builds that list only then.
void TplFun::InitializeBoards() {
    if (centerAnim) centerAnim->SetActive(false);
    if (needleBlink) needleBlink->SetActive(false);
    BetPosButtons.clear();
    if (singleBets) {
        singleBets->Initialize();
        BetPosButtons.insert(BetPosButtons.end(), singleBets->BetPosButtons.begin(),
                             singleBets->BetPosButtons.end());
    }
    if (doubleBets) {
        doubleBets->Initialize();
        BetPosButtons.insert(BetPosButtons.end(), doubleBets->BetPosButtons.begin(),
                             doubleBets->BetPosButtons.end());
    }
    if (tripleBets) {
        tripleBets->Initialize();
        BetPosButtons.insert(BetPosButtons.end(), tripleBets->BetPosButtons.begin(),
                             tripleBets->BetPosButtons.end());
    }
    // Clearing the kept subscriptions and the position list first lets the method rebuild both
    // instead of adding to what an earlier call left.
    events_.clear();
    for (Double* grid : Grids())
        for (auto& group : grid->AllRowColButtons) {
            if (!group) continue;
            events_.push_back(group->OnPlace.Subscribe([this](RowColAll& g) { GroupPlaced(g); }));
            events_.push_back(group->OnRemove.Subscribe([this](RowColAll& g) { GroupRemoved(g); }));
        }
    if (tabSelectionManagerClass)
        events_.push_back(
            tabSelectionManagerClass->OnTabTapped.Subscribe([this](TplFunTab& t) { TabTapped(t); }));
    for (const auto& wheel : {wheel1, wheel2, wheel3}) {
        if (!wheel) continue;
        events_.push_back(wheel->OnSpinFinished.Subscribe([this](int index) { OnWheelFinished(index); }));
        events_.push_back(wheel->OnPreEnd.Subscribe([this] { stopCenterAnim(); }));
    }
}

// Collects the Double board and the Triple pages that are set, so group buttons can be handled
// alike on all of them. The pointers are borrowed from the scene references and not owned.
std::vector<Double*> TplFun::Grids() const {
    std::vector<Double*> grids;
    if (doubleBets) grids.push_back(doubleBets.Get());
    if (tripleBets)
        for (const auto& page : tripleBets->DoublePanels)
            if (page) grids.push_back(page.Get());
    return grids;
}

// ---- Taps ----

bool TplFun::Enlarged(TplFunBoard board) const {
    // Without a layout changer nothing can be enlarged, so every board counts as enlarged and taps
    // go straight through.
    if (!betLayoutChanger) return true;
    switch (board) {
        case TplFunBoard::Single:
            return betLayoutChanger->SingleExpanded;
        case TplFunBoard::Double:
            return betLayoutChanger->DoubleExpanded;
        case TplFunBoard::Triple:
            return betLayoutChanger->TripleExpanded;
    }
    return true;
}

void TplFun::Enlarge(TplFunBoard board) {
    if (!betLayoutChanger) return;
    switch (board) {
        case TplFunBoard::Single:
            return betLayoutChanger->ZoomSingleLayout();
        case TplFunBoard::Double:
            return betLayoutChanger->ZoomDoubleLayout();
        case TplFunBoard::Triple:
            return betLayoutChanger->ZoomTripleLayout();
    }
}

bool TplFun::TakesChip(TakeBetPos& position) {
    auto* pos = dynamic_cast<TplFunBetPos*>(&position);
    if (!pos) return false;
    platform::Log::Info(std::string("***********  ") + TplFunBetPos::TypeName(pos->betPosType));
    // The outcome is taken before Enlarge runs, since that sets the expanded flag at once. The tap
    // that enlarges a board therefore places no chip, and the next one can.
    const TapOutcome outcome = RoruzoZadBoards::Gate(TapKind::Position, zoomFlag, Enlarged(pos->betPosType));
    if (outcome == TapOutcome::ZoomOnly) Enlarge(pos->betPosType);
    // A tap also clears the last result's highlights, even when it only enlarges the board.
    if (highLighting) HideHighLightingWinPos();
    return outcome == TapOutcome::Place;
}

void TplFun::GroupPlaced(RowColAll& group) {
    // The first member tells which board the group belongs to, so a group that is empty or has no
    // first member is ignored.
    if (group.members.empty() || !group.members.front()) return;
    const TplFunBoard board = group.members.front()->betPosType;
    // The zoom is checked once for the whole group, before any member is staked; a group tap that
    // enlarges the board stakes nothing.
    if (RoruzoZadBoards::Gate(TapKind::Group, zoomFlag, Enlarged(board)) == TapOutcome::ZoomOnly) {
        Enlarge(board);
        return;
    }
    for (auto& member : group.members)
        if (member) PlaceBet(member->betIndex, *member);
}

// Taking chips back skips the zoom check, so it works on a small board too.
void TplFun::GroupRemoved(RowColAll& group) {
    for (auto& member : group.members)
        if (member) RemoveBet(member->betIndex, *member);
}

void TplFun::TabTapped(TplFunTab& tab) {
    if (RoruzoZadBoards::Gate(TapKind::Tab, zoomFlag, Enlarged(TplFunBoard::Triple)) ==
        TapOutcome::ZoomOnly) {
        Enlarge(TplFunBoard::Triple);
    } else if (tabSelectionManagerClass) {
        tabSelectionManagerClass->OpenTab(tab);
    }
}

void TplFun::ZoomOnClicked() {
    zoomFlag = true;
    if (ZoomOnButton) ZoomOnButton->SetInteractable(false);
    if (ZoomOffButton) ZoomOffButton->SetInteractable(true);
}

void TplFun::ZoomOffClicked() {
    zoomFlag = false;
    if (ZoomOnButton) ZoomOnButton->SetInteractable(true);
    if (ZoomOffButton) ZoomOffButton->SetInteractable(false);
}

// The highlights go in either case, but the Triple page moves only when the rebet changed the
// stakes.
void TplFun::OnRebet(bool changed) {
    if (highLighting) HideHighLightingWinPos();
    if (changed) ShowPageOfTripleStakes();
}

void TplFun::ShowPageOfTripleStakes() {
    const std::span<const int> stakes = Cycle().Book().Stakes();
    const size_t first = RoruzoZadBoards::PositionOf(TplFunBoard::Triple, 0);
    // The Triple stakes start at position 110, and subspan needs a start within the list, so a
    // shorter list falls back to page 0. A stake at position 455 is Triple index 345 and opens
    // page 3.
    const int page = stakes.size() > first ? RoruzoZadBoards::PageOfStakes(stakes.subspan(first)) : 0;
    if (tabSelectionManagerClass) tabSelectionManagerClass->setDefaultTab(page);
}

// Group buttons and tabs follow the positions' state. The two zoom buttons are never both usable:
// the flag picks the one that would change it.
void TplFun::OnControls(const TakeButtonStates& states) {
    for (Double* grid : Grids())
        for (auto& group : grid->AllRowColButtons)
            if (group) group->SetEnabled(states.positions);
    if (tabSelectionManagerClass) tabSelectionManagerClass->SetTabsActive(states.positions);
    if (ZoomOnButton) ZoomOnButton->SetInteractable(states.zoom && !zoomFlag);
    if (ZoomOffButton) ZoomOffButton->SetInteractable(states.zoom && zoomFlag);
}

// ---- The round ----

void TplFun::OnHook(TakeHook hook) {
    switch (hook) {
        case TakeHook::BettingClosing:
            // The boards shrink before the draw, so that an enlarged one does not stay in front
            // when the wheels are shown.
            ZoomOutAllBetPanels();
            if (highLighting) HideHighLightingWinPos();
            if (needleBlink) needleBlink->SetActive(false);
            return;
        case TakeHook::SpinStarting:
            return Spin();
        case TakeHook::OutcomeShowing:
            if (zoomFlag) {
                // Cancelling the pending call first leaves at most one delayed wheel zoom-out
                // waiting.
                CancelInvoke("ZoomOutWheelAfterDelay");
                Invoke("ZoomOutWheelAfterDelay", kWheelZoomOutDelay, [this] {
                    if (betLayoutChanger) betLayoutChanger->ZoomOutWheel();
                });
            }
            return HighLightWinningPos();
        default:
            return;
    }
}

void TplFun::ZoomOutAllBetPanels() {
    if (!betLayoutChanger) return;
    // Only expanded boards are restored, because a restore also hides the shared backdrop and
    // reorders the panels.
    if (betLayoutChanger->SingleExpanded) betLayoutChanger->RestoreSingleLayout();
    if (betLayoutChanger->DoubleExpanded) betLayoutChanger->RestoreDoubleLayout();
    if (betLayoutChanger->TripleExpanded) betLayoutChanger->RestoreTripleLayout();
}

void TplFun::Spin() {
    if (zoomFlag && betLayoutChanger) betLayoutChanger->ZoomInWheel();
    Play(&AudioManager::TplFun_PlayWheelSound);
    // The counter is reset before any wheel starts, so that each finish of this draw is counted
    // from zero.
    Wheelcompleted = 0;
    const int n = Cycle().Record().winNumber;
    // The wheels take one digit each: 345 sends them to 3, 4 and 5, and 7 sends them to 0, 0 and
    // 7.
    if (wheel1) wheel1->SpinTo(n / 100 % 10);
    if (wheel2) wheel2->SpinTo(n / 10 % 10);
    if (wheel3) wheel3->SpinTo(n % 10);
    if (centerAnim) centerAnim->SetActive(true);
}

// Every wheel's OnPreEnd leads here, so it can run several times in one draw. The texts come from
// the recorded number and not from the wheels, so repeated calls write the same result.
void TplFun::stopCenterAnim() {
    const ResultTexts texts = RoruzoZadBoards::TextsOf(Cycle().Record().winNumber);
    if (centerAnim) centerAnim->SetActive(false);
    if (needleBlink) needleBlink->SetActive(true);
    if (needleTplTxt) needleTplTxt->SetText(texts.hundreds);
    if (needleDblTxt) needleDblTxt->SetText(texts.tens);
    if (needleSnglTxt) needleSnglTxt->SetText(texts.units);
    if (needleFullWinNoTxt) needleFullWinNoTxt->SetText(texts.whole);
}

void TplFun::OnWheelFinished(int) {
    // Only the third finish goes on, so the rotation is reported once per draw. All three wheels
    // must be set in the scene for the count to get there.
    if (++Wheelcompleted != 3) return;
    platform::Log::Info("All wheels finished.");
    WheelRotationCompleted();
}

// Returns the Single, Double and Triple position of a result, in that order: 345 gives indexes 5,
// 45 and 345. A number outside 0-999, such as the initial -1, gives three nulls, and a missing
// board or position gives a null in its own place, so callers check each one.
std::array<TplFunBetPos*, 3> TplFun::WinningPositions(int number) const {
    std::array<TplFunBetPos*, 3> found{};
    if (number < 0 || number >= RoruzoZadBoards::kTriple) return found;
    const std::array<int, 3> at = RoruzoZadBoards::WinningIndexes(number);
    const auto pick = [](const Double::Line& line, int index) -> TplFunBetPos* {
        return static_cast<size_t>(index) < line.size() ? line[static_cast<size_t>(index)].Get() : nullptr;
    };
    if (singleBets) found[0] = pick(singleBets->BetPosButtons, at[0]);
    if (doubleBets) found[1] = pick(doubleBets->BetPosButtons, at[1]);
    if (tripleBets) found[2] = pick(tripleBets->BetPosButtons, at[2]);
    return found;
}

void TplFun::HighLightWinningPos() {
    const int n = Cycle().Record().winNumber;
    for (TplFunBetPos* pos : WinningPositions(n))
        if (pos) pos->ShowHighLight(true);
    // The number is remembered so that HideHighLightingWinPos can find the same positions again.
    highlighted_ = n;
    // The winning Triple position may be on a hidden page, so its page is opened: 345 opens page 3
    // and 7 opens page 0.
    if (tabSelectionManagerClass) tabSelectionManagerClass->setDefaultTab(RoruzoZadBoards::PageOf(n));
    highLighting = true;
}

void TplFun::HideHighLightingWinPos() {
    // The lit positions are those of the number that lit them, even if a later answer moved the result.
    for (TplFunBetPos* pos : WinningPositions(highlighted_))
        if (pos) pos->ShowHighLight(false);
    highLighting = false;
}

// Old highlights are removed first, then the wheels are set to the number's digits without a spin,
// and the tabs return to page 0.
void TplFun::RestResult(int number) {
    if (highLighting) HideHighLightingWinPos();
    setInitialWheelsPos(number);
    if (tabSelectionManagerClass) tabSelectionManagerClass->setDefaultTab(0);
}

void TplFun::setInitialWheelsPos(int number) {
    if (wheel1) wheel1->setWheelPosition(number / 100 % 10);
    if (wheel2) wheel2->setWheelPosition(number / 10 % 10);
    if (wheel3) wheel3->setWheelPosition(number % 10);
}

void TplFun::ShowHistory() {
    // The Single strip's length sets how many cells are asked for; the write helper skips boxes
    // the other strips do not have.
    const std::vector<TakeHistoryCell> cells = HistoryCells(SingleHistoryBox.size());
    const auto write = [](const std::vector<platform::Ref<TplFunHistoryBox>>& strip, size_t i,
                          TplFunBoard board, int number, int bonus) {
        if (i < strip.size() && strip[i]) strip[i]->setHistory(RoruzoZadBoards::Label(board, number), bonus);
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        const int n = cells[i].number;
        // A negative number stands for no result here, and its boxes keep what they show.
        if (n < 0) continue;
        // One result fills the same place in all three strips: 45 reads 5, 45 and 045.
        write(SingleHistoryBox, i, TplFunBoard::Single, n % 10, cells[i].bonus);
        write(DoubleHistoryBox, i, TplFunBoard::Double, n % 100, cells[i].bonus);
        write(TripleHistoryBox, i, TplFunBoard::Triple, n, cells[i].bonus);
    }
}

// Win and lose have their own sounds in this game; every other sound is left to the skeleton.
TakeGameController::Sound TplFun::SoundOf(TakeSound sound) const {
    switch (sound) {
        case TakeSound::Win:
            return &AudioManager::Yellowfun_PlayWinSound;
        case TakeSound::Lose:
            return &AudioManager::Yellowfun_PlayLoseSound;
        default:
            return TakeGameController::SoundOf(sound);
    }
}
