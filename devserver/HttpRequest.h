// One HTTP request as the routes see it: plain text, no transport types.
// The transport fills it; the dispatcher decodes the form and hands it to a route.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // without the query
    std::string query;   // the text after "?", empty when none
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Header names compare without case, as HTTP has it; the first match wins.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace devserver
