// What every shell answer (login, player details, game entry) says about itself, and the reading they
// share: the body must be a JSON object; "success", then a refusal's "message" or the answer's own data.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/JsonReader.h"

struct AnswerStatus {
    bool readable = false;
    std::string error;  // why it is not readable
    bool success = false;
    std::string message;
};

// Fills `status` from `body` and, on a success, lets `readData` read the rest. A key of the wrong type
// anywhere makes the whole answer unreadable.
void ReadAnswer(std::string_view body, AnswerStatus& status,
                const std::function<void(const platform::JsonReader&)>& readData);
