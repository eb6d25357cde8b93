// Carries out a game entry's outcome for either loader: the message, the lobby's buttons, the clock, and
// the next scene. Scenes count as built when the engine has a builder registered for them.
#pragma once

#include <functional>
#include <string>

#include "GameEntry.h"
#include "GameEntryOutcome.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class lobby;
namespace platform {
class Engine;
}

struct GameEntryCarrier {
    static GameEntry::SceneBuilt BuiltIn(platform::Engine& engine);
    // `networkDelay` is read only when the outcome synchronises the clock.
    static void Carry(const GameEntryOutcome& outcome, platform::Engine& engine, platform::Text* responseTxt,
                      lobby* lobbyClass, const std::function<float()>& networkDelay = {});
    // A loader's routine when the configuration has no entry address for its games: the failure at once.
    static platform::Routine CarryWithoutAddress(std::string element, platform::Engine& engine,
                                                 platform::Ref<platform::Text> responseTxt,
                                                 platform::Ref<lobby> lobbyClass);
};
