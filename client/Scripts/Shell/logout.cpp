// Back to the login screen.
#include "Shell/logout.h"

#include "platform/core/Engine.h"

void logout::Leave() {
    GetEngine().Scenes().LoadScene("Login");
}
