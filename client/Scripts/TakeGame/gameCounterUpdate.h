// The clock re-synchronisation of a take game: once a round, the game entry form posted to the timer
// address with three tries and no per-try log; its answer, with the measured delay of the last try, or
// its failure is raised as an event its owner subscribes to (the owner re-anchors the round clock). The
// routine lives on this component; its owner stops it when the game is left.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

class gameCounterUpdate : public platform::Component {
public:
    double requestStartTime = 0;

    // The server's answer body and the network delay of the try it answered.
    platform::Event<const std::string&, double> OnAnswered;
    // Every try failed: the last error.
    platform::Event<const std::string&> OnFailed;

    // Starts a re-synchronisation on this component; Stop ends any that runs.
    void Resync();
    void Stop();

    platform::Routine UpdateGameCounter();
    void UpdateGameCounterSuccess(const std::string& json);
    void UpdateGameCounterError(const std::string& error);
};
