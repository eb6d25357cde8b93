// What an HTTP request is made of: a GET, or a POST of a URL-encoded form whose fields keep the caller's
// order, at most one extra header, and a time-out counted on the client's FrameClock.
// Plain data; HttpClient and the fakes read it, nothing here does I/O.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class HttpMethod { Get, PostForm };

struct FormField {
    std::string name;
    std::string value;
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent only by PostForm, in this order; names and values are percent-encoded.
    std::vector<FormField> form;
    std::optional<HttpHeader> header;
    // Seconds on the client's FrameClock; 0 waits without limit.
    double timeoutSeconds = 0;
    // An answer body past this size ends the transfer as a failure: every answer here is a few kilobytes,
    // so a larger one is a broken or hostile server, not data worth holding.
    size_t maxBodyBytes = kDefaultMaxBodyBytes;

    static constexpr size_t kDefaultMaxBodyBytes = 4 * 1024 * 1024;
};

}  // namespace platform
