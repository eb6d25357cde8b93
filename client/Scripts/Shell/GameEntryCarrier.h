// Carries out a game entry's outcome for either loader: the message, the lobby's buttons (through the
// loader's `buttonsBack`), the clock, and the next scene. Scenes count as built when the engine has a builder
// registered for them.
#pragma once

#include <functional>
#include <string>

#include "Shell/GameEntry.h"
#include "Shell/GameEntryOutcome.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class Engine;
}

struct GameEntryCarrier {
    static GameEntry::SceneBuilt BuiltIn(platform::Engine& engine);
    // `networkDelay` is read only when the outcome synchronises the clock.
    static void Carry(const GameEntryOutcome& outcome, platform::Engine& engine, platform::Text* responseTxt,
                      const std::function<void()>& buttonsBack,
                      const std::function<float()>& networkDelay = {});
    // A loader's routine when the configuration has no entry address for its games: the failure at once.
    static platform::Routine CarryWithoutAddress(std::string element, platform::Engine& engine,
                                                 platform::Ref<platform::Text> responseTxt,
                                                 std::function<void()> buttonsBack);
};
