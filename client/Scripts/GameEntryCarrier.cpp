// Applying an entry outcome to the lobby, the clock and the scene manager.
#include "GameEntryCarrier.h"

#include "TimeManager.h"
#include "lobby.h"
#include "platform/core/Engine.h"

// Puts a decided entry outcome into effect. Carry looks at each field of the outcome on its own,
// so one outcome can show a message, free the buttons, set the clock and load a scene. The
// function returned here holds the engine by reference and must not outlive it.
GameEntry::SceneBuilt GameEntryCarrier::BuiltIn(platform::Engine& engine) {
    return [&engine](const std::string& scene) { return engine.Scenes().IsRegistered(scene); };
}

void GameEntryCarrier::Carry(const GameEntryOutcome& outcome, platform::Engine& engine,
                             platform::Text* responseTxt, lobby* lobbyClass,
                             const std::function<float()>& networkDelay) {
    if (responseTxt) responseTxt->SetText(outcome.responseText);
    if (outcome.enableButtons && lobbyClass) lobbyClass->EnableGameButtonsEvents();
    // Done before a scene is asked for; without a TimeManager it is skipped, and without a
    // networkDelay function the delay counts as 0.
    if (outcome.clock && TimeManager::Instance())
        TimeManager::Instance()->SyncClock(outcome.clock->serverUnixTime, outcome.clock->nextDrawUnixTime,
                                           networkDelay ? networkDelay() : 0.0f);
    if (outcome.loadLogin) engine.Scenes().LoadScene("Login");
    if (outcome.scene) engine.Scenes().LoadScene(*outcome.scene);
}

// The string is taken by value because a coroutine may run its body after the caller's own string
// is gone.
platform::Routine GameEntryCarrier::CarryWithoutAddress(std::string element, platform::Engine& engine,
                                                        platform::Ref<platform::Text> responseTxt,
                                                        platform::Ref<lobby> lobbyClass) {
    Carry(GameEntry::WithoutAddress(element), engine, responseTxt.Get(), lobbyClass.Get());
    co_return;
}
