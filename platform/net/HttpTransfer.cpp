// Completion and cancellation of one request's shared state.
#include "platform/net/HttpTransfer.h"

#include <utility>

namespace platform {

HttpTransfer::HttpTransfer(HttpCallback onComplete) : onComplete_(std::move(onComplete)) {}

void HttpTransfer::Finish(HttpResult result) {
    if (done_) return;
    done_ = true;
    result_ = std::move(result);
    canceller_ = nullptr;
    // Moved out first: the callback may drop the last handle, or send the next request.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback(result_);
}

void HttpTransfer::Cancel() {
    if (done_) return;
    done_ = true;
    cancelled_ = true;
    result_ = HttpResult{};
    result_.error = "Request cancelled";
    onComplete_ = nullptr;
    auto canceller = std::move(canceller_);
    canceller_ = nullptr;
    if (canceller) canceller();
}

}  // namespace platform
