// What the two loaders do with an entry answer or a failed entry: copy the answer into the session record
// and name the scene to load (with the clock stamps for a take game), keep the lobby usable with a
// message, or go back to "Login". A code without a scene, a scene not built, and a take round too short
// to bet in are failed entries, so the lobby never ends with every button dead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "GameEntryOutcome.h"

class GameEntry {
public:
    static constexpr const char* kFailed = "Something went wrong. Try Again";
    // A take round of this many seconds or fewer leaves no time to bet before the 10 s mark.
    static constexpr int kShortestRoundSeconds = 15;

    using SceneBuilt = std::function<bool(const std::string& scene)>;

    // The success steps. Nothing is stored in the session record unless a scene follows.
    static GameEntryOutcome Take(std::string_view body, const SceneBuilt& sceneBuilt);
    static GameEntryOutcome Smart(std::string_view body, const SceneBuilt& sceneBuilt);
    // The error step of both, after the last failed try.
    static GameEntryOutcome AfterFailedTries(std::string_view error);
    // The same failure at once when the configuration gave no entry address (`element`) for the game's kind.
    static GameEntryOutcome WithoutAddress(std::string_view element);
};
