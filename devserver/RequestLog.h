// Every request the server received, in arrival order, for tests to assert on.
// It keeps the session header and form values as they came (passwords too): it lives in memory
// only and is never written to the log.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/FormCodec.h"

namespace devserver {

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::optional<std::string> authHeader;  // value of the header named by the document's room_auth
    FormFields form;                        // decoded, in the order sent; empty when undecodable
    bool formMalformed = false;
    int64_t timeMillis = 0;  // the server's clock at arrival
};

class RequestLog {
public:
    void Add(LoggedRequest entry);
    std::vector<LoggedRequest> Entries() const;
    std::vector<LoggedRequest> ForPath(std::string_view path) const;
    size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LoggedRequest> entries_;
};

}  // namespace devserver
