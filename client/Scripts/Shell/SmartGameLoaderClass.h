// Enters a spin or socket game from the lobby: posts the entry form, lets GameEntry copy the answer into
// the session record and loads the scene (for "G-24" by the lobby's game name); a failed or refused entry
// gives the lobby its buttons back. The clock is left alone: those games anchor it themselves.
#pragma once

#include "Shell/GameEntryOutcome.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class SmartGameLoaderClass : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Text> responseTxt;

    // The entry ended without a game: the lobby gives its game buttons back.
    platform::Event<> OnButtonsBack;

    platform::Routine LoadSmartGame();
};
