// The "Intro" scene: the splash with the client's logo, shown before the configuration screen.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildIntroScene(platform::Scene& scene);
}
