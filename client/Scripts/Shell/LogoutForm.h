// The logout post, also sent to quit: one field that tells the server the session is no longer active.
// Sent with the auth header; the answer's body is not read.
#pragma once

#include <vector>

#include "platform/net/HttpRequest.h"

struct LogoutForm {
    std::vector<platform::FormField> Fields() const { return {{"active", "false"}}; }
};
