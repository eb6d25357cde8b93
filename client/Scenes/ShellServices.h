// The long-lived services every scene relies on (round clock, sound player, resume handling). Each scene
// builder calls this first, so any scene also runs on its own (tests, a direct start); they are made once.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void EnsureShellServices(platform::Scene& scene);
}
