// An IHttpClient for scene tests: records every request and lets the test answer each one. An answer
// reaches its owner at the next Poll, as a real one would; a request whose handle died reads as cancelled.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/IHttpClient.h"

namespace platform {

class FakeHttpClient final : public IHttpClient {
public:
    HttpRequestHandle Send(HttpRequest request, HttpCallback onComplete = {}) override;
    void Poll() override;

    size_t RequestCount() const { return exchanges_.size(); }
    const HttpRequest& Request(size_t index) const { return exchanges_.at(index).request; }
    bool IsCancelled(size_t index) const { return exchanges_.at(index).transfer->Cancelled(); }
    // Neither answered nor cancelled yet.
    bool IsPending(size_t index) const;

    // A completed answer; a status of 400 or above fails with the body kept, as HttpClient reports it.
    void Respond(size_t index, long status, std::string body);
    // Any result, for failures without an answer (time-outs, refused connections).
    void Answer(size_t index, HttpResult result);

private:
    struct Exchange {
        HttpRequest request;
        std::shared_ptr<HttpTransfer> transfer;
        std::optional<HttpResult> answer;
    };
    std::vector<Exchange> exchanges_;
};

}  // namespace platform
