// The shared answer bodies.
#include "devserver/Answers.h"

namespace devserver {

// Every answer here ends in Json, which sets the content type and serialises the body; the
// refusals differ only in message and status.
HttpAnswer Answers::Json(const nlohmann::ordered_json& body, int status) {
    return HttpAnswer{status, "application/json", body.dump()};
}

HttpAnswer Answers::Refusal(std::string_view message, int status) {
    nlohmann::ordered_json body;
    body["success"] = false;
    body["message"] = message;
    return Json(body, status);
}

HttpAnswer Answers::Expired() {
    // Goes out with status 200, so a client has to read the body to notice it.
    return Refusal("expired");
}
HttpAnswer Answers::Malformed() {
    return Refusal("Malformed request", 400);
}
HttpAnswer Answers::NotFound() {
    return Refusal("Not found", 404);
}
HttpAnswer Answers::MethodNotAllowed() {
    return Refusal("Method not allowed", 405);
}

HttpAnswer Answers::OnHold() {
    nlohmann::ordered_json body;
    // A string where the other answers carry a boolean.
    body["success"] = "OnHold";
    return Json(body);
}

}  // namespace devserver
