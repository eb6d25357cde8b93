// The bet answer: "success" true means the server accepted this round's stakes; otherwise its "message"
// says why ("expired" ends the session).
#pragma once

#include <string_view>

#include "Shell/AnswerReader.h"

struct BetResponse {
    static ServerAnswer Parse(std::string_view body) {
        return ServerAnswer::Status(platform::JsonReader::Parse(body));
    }
};
