// Enters a take game from the lobby: posts the entry form, times the request to measure the network
// delay, lets GameEntry copy the answer into the session record, starts the round clock and loads the
// game's scene; a failed or refused entry gives the lobby its buttons back.
#pragma once

#include "Shell/GameEntryOutcome.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class TakeGameLoaderClass : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Text> responseTxt;

    // The entry ended without a game: the lobby gives its game buttons back.
    platform::Event<> OnButtonsBack;

    float requestStartTime = 0;
    float networkDelay = 0;

    // The entry routine; the lobby starts it with itself as owner.
    platform::Routine LoadTakeGame();

private:
    void OnAnswer(const std::string& body);
};
