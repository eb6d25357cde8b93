// The group button's pointer handling.
#include "TakeGame/RoruzoZad/RowColAll.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"

// Turns a press on a group button into a place or remove event carrying the button itself, and
// leaves the staking to the subscriber. A disabled button raises nothing.
void RowColAll::Start() {
    betposName = GetObject().Name();
    BetSpot::Start();
}

void RowColAll::Act(platform::PointerButton button) {
    if (!IsEnabled()) return;
    if (button == platform::PointerButton::Primary) OnPlace.Raise(*this);
    if (button == platform::PointerButton::Secondary) OnRemove.Raise(*this);
}

// Leaving the button ends a held press, so it stops repeating once the pointer is elsewhere.
void RowColAll::OnPointerLeft() {
    platform::Log::Info("Mouse Exit");
    StopHold();
}
