// The player-details answer as read: the balance and the ids the socket games send, or the refusal's
// message. A body that is not a JSON object, or a key of the wrong type, makes it unreadable.
#pragma once

#include <string>
#include <string_view>

#include "Shell/AnswerReader.h"

struct PlayerDataResponse : AnswerStatus {
    double balance = 0;
    std::string playerId;
    std::string parent;
    std::string sParent;
    std::string ssParent;

    static PlayerDataResponse Parse(std::string_view body);
};
