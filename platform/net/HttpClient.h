// HTTP over libcurl's multi interface, driven by Poll once per frame from the engine's network phase:
// no call blocks. Time-outs are counted on a FrameClock, so a stepped clock decides when a request gives up.
// TLS peers and host names are always verified (against the system's certificates and those TlsTrust
// adds); only http and https URLs are fetched; redirects are not followed. Owns every curl handle; the owners
// of requests hold HttpRequestHandles.
#pragma once

#include <memory>

#include "platform/core/FrameClock.h"
#include "platform/net/IHttpClient.h"

namespace platform {

class HttpClient final : public IHttpClient {
public:
    explicit HttpClient(FrameClock& clock = FrameClock::Main());
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestHandle Send(HttpRequest request, HttpCallback onComplete = {}) override;
    void Poll() override;

    // Requests sent and not yet finished or cancelled.
    size_t InFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
