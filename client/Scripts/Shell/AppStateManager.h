// Sends the player back to the lobby when the app returns from the background inside a game, so a round
// is never resumed half-way. A long-lived singleton.
#pragma once

#include "platform/core/Component.h"

class AppStateManager : public platform::Component {
public:
    static AppStateManager* instance() { return instance_.Get(); }
    bool wasPaused = false;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline platform::Ref<AppStateManager> instance_;
};
