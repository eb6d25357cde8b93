// The board and wheel zoom sequences. Each board's moves share one duration and start together, so each
// tween carries the OutBack ease itself and the set overshoots as one.
#include "TakeGame/RoruzoZad/TplFunBetLayoutChanger.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

using platform::Ease;
using platform::Vec2;
namespace Tweens = platform::Tweens;

// Moves boards and the wheel between their rest places and enlarged ones. Start records each
// element's position, scale and sibling index, so it has to run before anything moves. Zoom raises
// a board with its controls over a dark backdrop, and Restore takes them back to the recorded
// values; the wheel has its own pair of methods and its own tween. The backdrop is shared by the
// boards and the wheel. An element the scene leaves unset gives an empty record, which the helpers
// skip.
TplFunBetLayoutChanger::Rest TplFunBetLayoutChanger::Record(const Rect& element) {
    if (!element) return {};
    return {element, element->AnchoredPosition(), element->LocalScale(), element->GetObject().SiblingIndex()};
}

void TplFunBetLayoutChanger::ToFront(const Rect& element) {
    if (element) element->GetObject().SetAsLastSibling();
}

void TplFunBetLayoutChanger::Reorder(const Rest& rest) {
    if (rest.element) rest.element->GetObject().SetSiblingIndex(rest.sibling);
}

void TplFunBetLayoutChanger::Start() {
    // Each entry ties a board to its expanded flag, rest records, enlarged places, panel scale and
    // button set. Set 0 leaves the timer and cancel buttons where they are; sets 1 and 2 pick the
    // first and second group of holders below.
    boards_[0] = {&TplFunBetLayoutChanger::SingleExpanded,
                  Record(singlePanel),
                  Record(singleTitle),
                  zoomedSinglePanelPos,
                  zoomedSingleTitlePos,
                  2.0f,
                  0};
    boards_[1] = {&TplFunBetLayoutChanger::DoubleExpanded,
                  Record(doublePanel),
                  Record(doubleTitle),
                  zoomedDoublePanelPos,
                  zoomedDoubleTitlePos,
                  1.53f,
                  1};
    boards_[2] = {&TplFunBetLayoutChanger::TripleExpanded,
                  Record(triplePanel),
                  Record(tripleTitle),
                  zoomedTriplePanelPos,
                  zoomedTripleTitlePos,
                  1.53f,
                  2};
    // The holders only mark places. Their local positions are read once, and Zoom moves the real
    // timer and cancel buttons there with MoveLocal, which works in the same coordinates.
    const Rect holders[2][3] = {{zoomedTimerBox1, zoomedCancelButton1, zoomedCancelSpecificButton1},
                                {zoomedTimerBox2, zoomedCancelButton2, zoomedCancelSpecificButton2}};
    for (int set = 0; set < 2; ++set)
        for (int k = 0; k < 3; ++k)
            if (holders[set][k]) buttonSets_[set][k] = holders[set][k]->LocalPosition();
    if (BlackImage) backdrop_ = Record(&platform::RectOf(BlackImage->GetObject()));
    wheel_ = Record(wheel);
    coins_ = Record(coinPanel);
    exit_ = Record(exitButton);
    timer_ = Record(timerBox);
    cancel_ = Record(cancelButton);
    cancelSpecific_ = Record(cancelSpecificButton);
    if (BlackImage) BlackImage->GetObject().SetActive(false);
}

void TplFunBetLayoutChanger::ShowBackdrop(float alpha, double seconds) {
    if (!BlackImage) return;
    BlackImage->GetObject().SetActive(true);
    FadeBackdrop(alpha, seconds);
}

void TplFunBetLayoutChanger::FadeBackdrop(float alpha, double seconds) {
    if (!BlackImage) return;
    // Each fade starts from fully transparent, whatever alpha an earlier one had reached.
    BlackImage->SetAlpha(0);
    // The earlier fade is ended so that two tweens do not drive the same alpha.
    fadeTween_.Kill();
    fadeTween_ = Tweens::Fade(*BlackImage, alpha, seconds);
}

void TplFunBetLayoutChanger::HideBackdrop() {
    if (BlackImage) BlackImage->GetObject().SetActive(false);
}

void TplFunBetLayoutChanger::Zoom(Board& board) {
    // A board without a flag, or one already expanded, is left alone, so a repeated call does not
    // restart the animation.
    if (!board.flag || this->*board.flag) return;
    // The flag changes at the start and not when the tween ends, so a tap during the animation
    // already finds the board enlarged.
    this->*board.flag = true;
    ShowBackdrop(0.4f, 0.2);
    // Each element goes above those before it, so the order of this list is the stacking order:
    // the backdrop lowest, the board over it, then the chips, the exit and the cancel buttons,
    // which stay within reach.
    for (const Rect& r : {Rect(backdrop_.element), board.panel.element, board.title.element, coinPanel,
                          exitButton, cancelButton, cancelSpecificButton})
        ToFront(r);
    // The board's earlier sequence is ended first, as a restore still running would pull the same
    // elements the other way.
    board.tween.Kill();
    platform::Sequence s = Tweens::NewSequence(*this);
    // Inserting at time 0 makes all the moves start together instead of one after another.
    const auto join = [&](platform::TweenHandle t) { s.Insert(0, t); };
    if (board.panel.element) {
        join(Tweens::MoveLocal(*board.panel.element, board.zoomedPanelPos, duration).SetEase(Ease::OutBack));
        // The target is worked out from the recorded rest scale and not the current one. A zoom
        // begun halfway through a restore therefore ends at the same size: a Double panel resting
        // at 1 always goes to 1.53.
        join(Tweens::Scale(*board.panel.element, board.panel.scale * board.zoomScale, duration)
                 .SetEase(Ease::OutBack));
    }
    if (board.title.element) {
        join(Tweens::MoveLocal(*board.title.element, board.zoomedTitlePos, duration).SetEase(Ease::OutBack));
        join(Tweens::Scale(*board.title.element, board.title.scale * 1.5f, duration).SetEase(Ease::OutBack));
    }
    if (board.buttonSet > 0) {
        // The sets count from 1 and the array from 0, so Double uses entry 0 and Triple entry 1.
        const Vec2* places = buttonSets_[board.buttonSet - 1];
        const Rect moved[3] = {timerBox, cancelButton, cancelSpecificButton};
        for (int k = 0; k < 3; ++k)
            if (moved[k]) join(Tweens::MoveLocal(*moved[k], places[k], duration).SetEase(Ease::OutBack));
    }
    board.tween = s;
}

// Unlike Zoom, this does not check whether the board is expanded. The flag drops at once, while
// the panel is still on its way back.
void TplFunBetLayoutChanger::Restore(Board& board) {
    if (!board.flag) return;
    this->*board.flag = false;
    HideBackdrop();
    board.tween.Kill();
    platform::Sequence s = Tweens::NewSequence(*this);
    const auto back = [&](const Rest& rest) {
        if (!rest.element) return;
        // Rest positions were recorded as anchored positions, so the way back uses MoveAnchored,
        // although Zoom uses MoveLocal.
        s.Insert(0, Tweens::MoveAnchored(*rest.element, rest.pos, duration).SetEase(Ease::OutBack));
        s.Insert(0, Tweens::Scale(*rest.element, rest.scale, duration).SetEase(Ease::OutBack));
    };
    back(board.panel);
    back(board.title);
    if (board.buttonSet > 0) {
        // The timer and cancel buttons are shared by the boards, and go back only for a board
        // whose zoom moved them.
        for (const Rest* rest : {&timer_, &cancel_, &cancelSpecific_})
            if (rest->element)
                s.Insert(0, Tweens::MoveAnchored(*rest->element, rest->pos, duration).SetEase(Ease::OutBack));
    }
    board.tween = s;
    // The Triple board goes back beneath the chips and the exit; the others above them.
    if (board.buttonSet == 2) {
        // Setting one sibling index shifts the elements around it, so the indexes are put back in
        // a fixed order, from the back of the stack to the front.
        for (const Rest* rest :
             {&backdrop_, &board.panel, &board.title, &coins_, &exit_, &cancel_, &cancelSpecific_})
            Reorder(*rest);
    } else {
        for (const Rest* rest :
             {&backdrop_, &coins_, &exit_, &board.panel, &board.title, &cancel_, &cancelSpecific_})
            Reorder(*rest);
    }
}

void TplFunBetLayoutChanger::ZoomInWheel() {
    ShowBackdrop(0.9f, 0.5);
    // The backdrop goes to the front before the wheel, which leaves the wheel as the one element
    // above it.
    ToFront(backdrop_.element);
    ToFront(wheel);
    if (!wheel) return;
    wheelTween_.Kill();
    wheelTween_ = Tweens::NewSequence(*this)
                      .AppendInterval(0.04)
                      .Join(Tweens::MoveLocal(*wheel, Vec2{0, 0}, kWheelTime).SetEase(Ease::OutBack))
                      .Join(Tweens::Scale(*wheel, kWheelZoomScale, kWheelTime).SetEase(Ease::OutBack));
}

void TplFunBetLayoutChanger::ZoomOutWheel() {
    if (!wheel) return;
    // Ends a zoom-in that is still running, so that the two sequences do not both move the wheel.
    wheelTween_.Kill();
    wheelTween_ = Tweens::NewSequence(*this)
                      .Append(Tweens::MoveLocal(*wheel, kWheelRestPos, kWheelTime).SetEase(Ease::OutBack))
                      .Join(Tweens::Scale(*wheel, 1.0f, kWheelTime).SetEase(Ease::OutBack))
                      .AppendInterval(0.04)
                      .AppendCallback([this] { FadeBackdrop(0, 0.5); })
                      .AppendInterval(0.01)
                      .AppendCallback([this] {
                          Reorder(backdrop_);
                          Reorder(wheel_);
                          HideBackdrop();
                      });
}
