// A row, column or whole-grid button: a click or a held press asks to stake (primary) or take back
// (secondary) one chip on each of its members; the controller subscribes and applies the whole placing
// rule to each member on its own.
#pragma once

#include <string>
#include <vector>

#include "TakeGame/RoruzoZad/TplFunBetPos.h"
#include "TakeGame/TakeLongPress.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"

class RowColAll : public platform::Component {
public:
    std::string betposName;
    std::vector<platform::Ref<TplFunBetPos>> members;  // set when the board is initialised
    int betIndex = 0;
    platform::Event<RowColAll&> OnPlace, OnRemove;
    double holdDelay = 0.5;
    double repeatRate = 0.12;

    platform::Button* GroupButton() const { return GetObject().GetComponent<platform::Button>(); }
    bool IsEnabled() const;
    void SetEnabled(bool enabled);

protected:
    void Start() override;
    void OnDisable() override { press_.Stop(); }
    void OnDestroy() override { press_.Stop(); }

private:
    void Act(platform::PointerButton button);

    TakeLongPress press_;
};
