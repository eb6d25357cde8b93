// One betting spot of a take table: the shared spot (stake, glow, long press) with the chip picture and
// stake label that show the stake and the win marker. A click places (primary) or removes (secondary)
// one chip, raised as an event the table's owner subscribes to. How the highlight looks and when it
// goes off is the game's `look`.
#pragma once

#include <string>

#include "Betting/BetSpot.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// How a position shows its highlight. The default glows while the pointer rests on an enabled position;
// a game that highlights positions itself (a light running round them) turns the hover glow off, keeps
// the highlight when the positions are disabled and enlarges `target` while it is on.
struct PositionLook {
    bool hoverGlow = true;
    bool disablingClearsHighlight = true;
    float highlightScale = 1;  // `target`'s scale while highlighted
    std::string exitLog{};     // a line written when the pointer leaves the position
};

class TakeBetPos : public BetSpot {
public:
    platform::Ref<platform::Object> winMarker;
    platform::Ref<platform::Object> coin;
    platform::Ref<platform::Text> valTxt;
    platform::Ref<platform::RectTransform> target;  // enlarged while highlighted (with a look that scales)
    PositionLook look;
    // A click or held press asks to place (primary) or remove (secondary) one chip here.
    platform::Event<TakeBetPos&> OnPlace, OnRemove;

    void Highlight(bool value) override;
    void showWinmarker();
    void hideWinmarker();

protected:
    void Start() override;
    // How the stake shows; games with other looks override it.
    void ShowStake() override;
    // What a click or a held press does: raises OnPlace (primary) or OnRemove (secondary).
    void Act(platform::PointerButton button) override;
    void OnPointerEntered() override;
    void OnPointerLeft() override;
    bool DisablingClearsHighlight() const override { return look.disablingClearsHighlight; }
};
