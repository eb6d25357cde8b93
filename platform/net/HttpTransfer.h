// The state one request shares between the client that runs it and the handle its owner holds:
// done or not, the result, the completion callback. Main thread only.
// Clients (the real one and the fakes) finish it; owners only read it or cancel it through the handle.
#pragma once

#include <functional>

#include "platform/net/HttpResult.h"

namespace platform {

using HttpCallback = std::function<void(const HttpResult&)>;

class HttpTransfer {
public:
    explicit HttpTransfer(HttpCallback onComplete = {});
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool Done() const { return done_; }
    bool Cancelled() const { return cancelled_; }
    const HttpResult& Result() const { return result_; }

    // Called by the running client: stores the result and calls the completion callback once.
    void Finish(HttpResult result);
    // Called by the running client: how to abort the transfer if the owner cancels it first.
    void SetCanceller(std::function<void()> canceller) { canceller_ = std::move(canceller); }
    // Aborts a running transfer; its callback is never called. Does nothing once done.
    void Cancel();

private:
    HttpCallback onComplete_;
    std::function<void()> canceller_;
    HttpResult result_;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace platform
