// The HTTP transport as the rest of the client sees it, so scene tests can put a fake in its place.
// Main thread only: Send starts a request, Poll (once per frame, in the network phase) finishes them.
#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpRequestHandle.h"

namespace platform {

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // The callback, if any, is called from a later Poll, never from Send.
    virtual HttpRequestHandle Send(HttpRequest request, HttpCallback onComplete = {}) = 0;
    // Moves transfers on without blocking, completes finished ones and aborts those past their time-out.
    virtual void Poll() = 0;
};

}  // namespace platform
