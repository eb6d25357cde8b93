// One HTTP answer as a route builds it: status, content type and body text.
#pragma once

#include <string>

namespace devserver {

struct HttpAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

}  // namespace devserver
