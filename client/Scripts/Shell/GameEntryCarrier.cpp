// Applying an entry outcome to the lobby's buttons, the clock and the scene manager.
#include "Shell/GameEntryCarrier.h"

#include "Shell/TimeManager.h"
#include "platform/core/Engine.h"

// Turns an entry outcome into actions: message, buttons, clock, then scene. BuiltIn supplies the
// check for registered scenes; its function holds the engine by reference, so the engine must
// outlive it.
GameEntry::SceneBuilt GameEntryCarrier::BuiltIn(platform::Engine& engine) {
    return [&engine](const std::string& scene) { return engine.Scenes().IsRegistered(scene); };
}

void GameEntryCarrier::Carry(const GameEntryOutcome& outcome, platform::Engine& engine,
                             platform::Text* responseTxt, const std::function<void()>& buttonsBack,
                             const std::function<float()>& networkDelay) {
    // Set even when the text is empty, which clears an earlier message.
    if (responseTxt) responseTxt->SetText(outcome.responseText);
    if (outcome.enableButtons && buttonsBack) buttonsBack();
    // Without a TimeManager the sync is skipped; a missing `networkDelay` counts as 0.
    if (outcome.clock && TimeManager::Instance())
        TimeManager::Instance()->SyncClock(outcome.clock->serverUnixTime, outcome.clock->nextDrawUnixTime,
                                           networkDelay ? networkDelay() : 0.0f);
    if (outcome.loadLogin) engine.Scenes().LoadScene("Login");
    if (outcome.scene) engine.Scenes().LoadScene(*outcome.scene);
}

// The coroutine keeps its own copies of the name, the label reference and the callback, so they
// last as long as the routine.
platform::Routine GameEntryCarrier::CarryWithoutAddress(std::string element, platform::Engine& engine,
                                                        platform::Ref<platform::Text> responseTxt,
                                                        std::function<void()> buttonsBack) {
    Carry(GameEntry::WithoutAddress(element), engine, responseTxt.Get(), buttonsBack);
    co_return;
}
