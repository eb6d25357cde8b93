// One of Andar Bahar's 24 positions: the shared betting spot (stake, long press) with a stake label and a
// chip picture chosen by the stake, grey tint while betting is closed, and a highlight that flashes for 1.5 s
// when betting opens or the position's side wins. Its clicks are events the controller subscribes to.
#pragma once

#include <optional>
#include <vector>

#include "Betting/BetSpot.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ABBetPos : public BetSpot {
public:
    static constexpr double kHighlightSeconds = 1.5;

    std::vector<platform::Ref<platform::Image>> buttonImages;
    platform::Ref<platform::Object> HighlightObject;  // the Part's `Highlight`
    platform::Ref<platform::Image> ChipImage;
    platform::Ref<platform::Text> valTxt;
    std::vector<platform::SpritePtr> ChipSprites;  // entries 0..4: by 5, 10, 50, 100, 500
    // An enabled position's click asks to place (primary) or remove (secondary) one chip at `position`.
    platform::Event<size_t> OnPlace, OnRemove;
    size_t position = 0;

    // The chip sprite a stake shows: the first of 500, 100, 50, 10, 5 that divides it; none: keep the last.
    static std::optional<size_t> ChipSpriteFor(int stake);

    void setActive();
    void setDeActive();
    void showHighLight(bool val, bool yoyo);
    void hideHighLight();

protected:
    void Start() override;
    void ShowStake() override;
    void Act(platform::PointerButton button) override;
};
