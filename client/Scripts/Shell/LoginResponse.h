// The login answer as read: success, the refusal message, the balance and the session key. A body that
// is not a JSON object, or a key of the wrong type, makes the whole answer unreadable.
#pragma once

#include <string>
#include <string_view>

#include "Shell/AnswerReader.h"

struct LoginResponse : AnswerStatus {
    double balance = 0;
    std::string entryKey;

    static LoginResponse Parse(std::string_view body);
};
