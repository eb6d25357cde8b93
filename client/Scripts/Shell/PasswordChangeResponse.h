// The answer to a password change: whether it was done and, when not, the server's message as it came.
// Plain data and its parser; no screen types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct PasswordChangeResponse {
    bool success = false;
    std::string message;

    // Nothing (with the reason in `error`) when the body is not a JSON object or its fields have the wrong
    // types.
    static std::optional<PasswordChangeResponse> Parse(std::string_view body, std::string* error = nullptr);
};
