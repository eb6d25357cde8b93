// The bet answer: "success" true means the server accepted this round's stakes; otherwise its "message"
// says why ("expired" ends the session).
#pragma once

#include <string_view>

#include "TakeGame/TakeAnswer.h"

struct BetResponse {
    static TakeAnswer Parse(std::string_view body) {
        return TakeAnswer::Status(platform::JsonReader::Parse(body));
    }
};
