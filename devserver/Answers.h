// The JSON answers every route shares: success objects, refusals, "expired", malformed requests.
// Bodies are nlohmann::ordered_json so keys go out in the order the route wrote them.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "devserver/HttpAnswer.h"

namespace devserver {

class Answers {
public:
    static HttpAnswer Json(const nlohmann::ordered_json& body, int status = 200);
    // {"success":false,"message":message}
    static HttpAnswer Refusal(std::string_view message, int status = 200);
    // A wrong, ended or missing session key.
    static HttpAnswer Expired();
    // Missing or undecodable fields: the request itself is wrong, so the status says so too.
    static HttpAnswer Malformed();
    static HttpAnswer NotFound();
    static HttpAnswer MethodNotAllowed();
    // {"success":"OnHold"}: a result that is not ready yet.
    static HttpAnswer OnHold();
};

}  // namespace devserver
