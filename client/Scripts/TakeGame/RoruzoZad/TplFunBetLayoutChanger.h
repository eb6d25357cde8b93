// Roruzo Zad's layout changer: enlarges one board at a time (with its title, and for Double and Triple the
// clock box and the two cancel buttons) over a dimmed backdrop, puts it back where it stood when the scene
// started, and zooms the wheel group to the centre for the draw and back. It decides nothing: the
// controller calls it and reads the three flags. Every move is a tween owned by this component, so
// nothing of it runs once the scene is gone.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class TplFunBetLayoutChanger : public platform::Component {
public:
    using Rect = platform::Ref<platform::RectTransform>;

    static constexpr platform::Vec2 kWheelRestPos{0, 25};
    static constexpr float kWheelZoomScale = 2.6f;
    static constexpr double kWheelTime = 0.7;

    // Scene settings: the elements (all children of one parent) and the six place-holders of the clock box
    // and cancel buttons while the Double (1) or the Triple (2) board is enlarged.
    platform::Ref<platform::Image> BlackImage;
    Rect wheel, singlePanel, doublePanel, triplePanel, singleTitle, doubleTitle, tripleTitle;
    Rect timerBox, cancelButton, cancelSpecificButton, coinPanel, exitButton;
    Rect zoomedTimerBox1, zoomedCancelButton1, zoomedCancelSpecificButton1;
    Rect zoomedTimerBox2, zoomedCancelButton2, zoomedCancelSpecificButton2;
    float duration = 0.45f;
    // Where each board and its title stand while enlarged (local places). The scene may set its own, so
    // that boards enlarged together stay clear of one another and of the figures.
    platform::Vec2 zoomedSinglePanelPos{0, -195}, zoomedDoublePanelPos{30, 32}, zoomedTriplePanelPos{-30, 32};
    platform::Vec2 zoomedSingleTitlePos{0, -130}, zoomedDoubleTitlePos{0, 360}, zoomedTripleTitlePos{0, 360};

    bool SingleExpanded = false;
    bool DoubleExpanded = false;
    bool TripleExpanded = false;

    void ZoomSingleLayout() { Zoom(boards_[0]); }
    void RestoreSingleLayout() { Restore(boards_[0]); }
    void ZoomDoubleLayout() { Zoom(boards_[1]); }
    void RestoreDoubleLayout() { Restore(boards_[1]); }
    void ZoomTripleLayout() { Zoom(boards_[2]); }
    void RestoreTripleLayout() { Restore(boards_[2]); }
    void ZoomInWheel();
    void ZoomOutWheel();

protected:
    void Start() override;

private:
    // An element's rest place, scale and draw order, recorded when the component starts.
    struct Rest {
        Rect element;
        platform::Vec2 pos{}, scale{1, 1};
        int sibling = 0;
    };
    struct Board {
        bool TplFunBetLayoutChanger::*flag = nullptr;
        Rest panel, title;
        platform::Vec2 zoomedPanelPos, zoomedTitlePos;
        float zoomScale = 1;
        int buttonSet = 0;  // which place-holders the clock box and cancel buttons go to; 0 stay
        platform::Sequence tween{};
    };

    void Zoom(Board& board);
    void Restore(Board& board);
    void ShowBackdrop(float alpha, double seconds);
    void FadeBackdrop(float alpha, double seconds);
    void HideBackdrop();
    static Rest Record(const Rect& element);
    static void ToFront(const Rect& element);
    static void Reorder(const Rest& rest);

    Board boards_[3];
    Rest backdrop_, wheel_, coins_, exit_, timer_, cancel_, cancelSpecific_;
    platform::Vec2 buttonSets_[2][3]{};  // timer box, cancel, cancel-specific per set
    platform::Sequence wheelTween_;
    platform::TweenHandle fadeTween_;
};
