// The clock re-synchronisation of a take game: once a round, the game entry form posted to the timer
// address with three tries and no per-try log; its answer re-anchors the round clock with the measured
// delay of the last try. The routine is started on the controller, so it ends when the game is left.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class TakeGameController;

class gameCounterUpdate : public platform::Component {
public:
    double requestStartTime = 0;
    platform::Ref<TakeGameController> controller;

    platform::Routine UpdateGameCounter();
    void UpdateGameCounterSuccess(const std::string& json);
    void UpdateGameCounterError(const std::string& error);
};
