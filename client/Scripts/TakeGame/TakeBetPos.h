// One betting spot of a take table: its stake and maximum, the chip picture and stake label that show
// the stake, the glow while the pointer rests on it, and the pointer handling: a click places (primary)
// or removes (secondary) one chip; with the long press on, holding places the first chip after
// `holdDelay` and one more every `repeatRate`, and the click that ends a long press places none.
// How the highlight looks and when it goes off is the game's `look`. A place or remove is raised as an
// event the table's owner subscribes to.
#pragma once

#include <string>
#include <vector>

#include "TakeGame/TakeLongPress.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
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

class TakeBetPos : public platform::Component {
public:
    int MinBetVal = 2;  // not enforced
    int MaxBetVal = 5000;
    int BetVal = 0;
    std::string betposName;
    std::string Type;
    std::vector<platform::Ref<platform::Object>> glow;
    platform::Ref<platform::Object> winMarker;
    platform::Ref<platform::Object> coin;
    platform::Ref<platform::Text> valTxt;
    platform::Ref<platform::RectTransform> target;  // enlarged while highlighted (with a look that scales)
    PositionLook look;
    int betIndex = 0;
    // A click or held press asks to place (primary) or remove (secondary) one chip here.
    platform::Event<TakeBetPos&> OnPlace, OnRemove;
    double holdDelay = 0.5;
    double repeatRate = 0.12;

    platform::Button* PositionButton() const { return GetObject().GetComponent<platform::Button>(); }
    bool IsEnabled() const;
    void SetEnabled(bool enabled);

    void addValue(int val);
    void reduceValue(int val);
    void setValuesTo(int val);
    virtual void resetValues();
    void Highlight(bool value);
    void showWinmarker();
    void hideWinmarker();

protected:
    void Start() override;
    void OnDisable() override { press_.Stop(); }
    void OnDestroy() override { press_.Stop(); }
    // How the stake shows; games with other looks override it.
    virtual void ShowStake();
    // What a click or a held press does: raises OnPlace (primary) or OnRemove (secondary).
    virtual void Act(platform::PointerButton button);

private:
    TakeLongPress press_;
    std::vector<platform::Subscription> pointer_;
};
