// A fault set on one route, so tests can drive every error path of the client.
// A fault lasts for `times` requests (-1: until cleared); every setting in it applies to each of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

struct RouteFault {
    // Answer with this status and `statusBody` instead of running the route (0: off).
    int status = 0;
    std::string statusBody = R"({"success":false,"message":"Internal Server Error"})";
    // Hold the answer until the server's clock has moved on this far past the request's arrival.
    int64_t delayMillis = 0;
    // The route runs, but its body goes out cut short to text that is not JSON.
    bool malformedBody = false;
    // The route runs, but only half of the announced body is sent before the connection closes.
    bool truncatedBody = false;
    // Close the connection without an answer.
    bool dropConnection = false;
    // Answer {"success":"OnHold"} instead of running the route.
    bool onHold = false;
    // Answer {"success":false,"message":refusal} instead of running the route.
    std::optional<std::string> refusal;
    int times = -1;

    static RouteFault Status(int status, std::string body, int times = -1);
    static RouteFault Delay(int64_t millis, int times = -1);
    static RouteFault OnHold(int answers);
    static RouteFault Refuse(std::string message, int times = -1);
    static RouteFault Drop(int times = -1);
};

inline RouteFault RouteFault::Status(int status, std::string body, int times) {
    RouteFault fault;
    fault.status = status;
    fault.statusBody = std::move(body);
    fault.times = times;
    return fault;
}

inline RouteFault RouteFault::Delay(int64_t millis, int times) {
    RouteFault fault;
    fault.delayMillis = millis;
    fault.times = times;
    return fault;
}

inline RouteFault RouteFault::OnHold(int answers) {
    RouteFault fault;
    fault.onHold = true;
    fault.times = answers;
    return fault;
}

inline RouteFault RouteFault::Refuse(std::string message, int times) {
    RouteFault fault;
    fault.refusal = std::move(message);
    fault.times = times;
    return fault;
}

inline RouteFault RouteFault::Drop(int times) {
    RouteFault fault;
    fault.dropConnection = true;
    fault.times = times;
    return fault;
}

}  // namespace devserver
