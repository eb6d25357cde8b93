// The "Login" scene: the user name and masked password, the remember toggle, the login button, the message
// line, the busy spinner and the new-build download window.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildLoginScene(platform::Scene& scene);
}
