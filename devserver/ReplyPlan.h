// What the transport is to do with one request: the answer, when it may go out, and how it is delivered.
// Faults decide the last two; the transport only carries them out.
#pragma once

#include <cstdint>

#include "devserver/HttpAnswer.h"

namespace devserver {

enum class Delivery {
    Whole,      // the answer as it is
    Truncated,  // the full Content-Length announced, half the body sent, then the connection closed
    Drop,       // the connection closed without an answer
};

struct ReplyPlan {
    HttpAnswer answer;
    Delivery delivery = Delivery::Whole;
    int64_t releaseAtMillis = 0;  // on the server's clock; the answer is held until the clock reaches it
};

}  // namespace devserver
