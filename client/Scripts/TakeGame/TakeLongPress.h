// The pointer handling every take button that stakes shares (positions, row and column buttons): a click
// acts once with its pointer button; with the long press on, holding an enabled button acts first after
// `holdDelay` and again every `repeatRate` until the pointer goes up or leaves, the button is disabled or
// its owner goes, and the click that ends a long press acts no more. The hold is a routine of the owning
// component, so it dies with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"

class TakeLongPress {
public:
    struct Timing {
        double holdDelay = 0.5;
        double repeatRate = 0.12;
    };
    using Act = std::function<void(platform::PointerButton)>;

    // Subscribes to `button`'s pointer events; `timing` is read at each press, so scene settings made
    // after binding still count.
    void Bind(platform::Component& owner, platform::Button& button, std::function<Timing()> timing, Act act,
              std::string exitLog = {});
    // Ends a hold that runs (pointer up, exit, disabling, the owner's end).
    void Stop();
    bool Held() const { return longPressStarted_; }

private:
    platform::Routine Hold(platform::PointerButton pressed, Timing timing);

    platform::Component* owner_ = nullptr;
    platform::Button* button_ = nullptr;
    Act act_;
    std::function<Timing()> timing_;
    std::string exitLog_;
    platform::RoutineHandle routine_{};
    bool holding_ = false;
    bool longPressStarted_ = false;
    std::vector<platform::Subscription> pointer_;
};
