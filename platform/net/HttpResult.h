// The outcome of one HTTP transfer: whether an answer arrived in full, its status and body, and an error
// text for every way it can fail (no connection, time-out, a status of 400 or above, a broken answer).
#pragma once

#include <string>

namespace platform {

struct HttpResult {
    // An answer was received in full; its status may still be an error status.
    bool completed = false;
    bool timedOut = false;
    // The request never left: no connection could be made (or it was refused before sending), so the
    // server surely did not see it and sending it again cannot do anything twice.
    bool unsent = false;
    long status = 0;
    // The answer body as received, also when the transfer failed.
    std::string body;
    // Empty only when Succeeded().
    std::string error;

    bool Succeeded() const { return completed && status < 400; }
};

}  // namespace platform
