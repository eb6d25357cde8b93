// The single-zero spot's type values and its pointer-exit line.
#include "TakeGame/zeduruzedarEu/zeduruzedarEuBetPos.h"

#include "Roulette/RouletteBetType.h"
#include "platform/core/Log.h"

// Looks up the payout and maximum by Type, so Type must be set before AssignPayout. The current
// MaxBetVal also goes into the lookup that replaces it.
void zeduruzedarEuBetPos::AssignPayout() {
    payout = RouletteBetType::PayoutOf(Type);
    MaxBetVal = RouletteBetType::MaxBetOf(Type, MaxBetVal);
}

void zeduruzedarEuBetPos::Start() {
    TakeBetPos::Start();
    if (platform::Button* button = PositionButton())
        exitLog_ = button->OnPointerExit().Subscribe(
            [](const platform::PointerEventData&) { platform::Log::Info("Mouse Exit"); });
}
