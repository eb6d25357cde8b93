// The latest requests the server received, in arrival order, for tests to assert on. It is bounded (the
// last kMaxEntries requests, each form cut to a few short fields), so a flood of large requests costs
// little memory, and it holds no secret: the session header and every password field are kept only as a
// fingerprint, which a test compares with Fingerprint() of the value it expects.
#pragma once

#include <cstdint>
#include <deque>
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
    std::optional<std::string> authHeader;  // fingerprint of the header named by the document's room_auth
    FormFields form;  // decoded, in the order sent (passwords as fingerprints); empty when undecodable
    bool formMalformed = false;
    int64_t timeMillis = 0;  // the server's clock at arrival
};

class RequestLog {
public:
    static constexpr size_t kMaxEntries = 1000;
    static constexpr size_t kMaxFields = 32;
    static constexpr size_t kMaxValueBytes = 256;

    // A short text that tells equal values apart without holding them.
    static std::string Fingerprint(std::string_view value);

    // Keeps the entry as the class comment says; the oldest goes when the log is full.
    void Add(LoggedRequest entry);
    std::vector<LoggedRequest> Entries() const;
    std::vector<LoggedRequest> ForPath(std::string_view path) const;
    size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<LoggedRequest> entries_;
};

}  // namespace devserver
