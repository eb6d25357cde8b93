// The owner's hold on a request in flight. Move-only; destroying it cancels a transfer that has not
// finished, so a routine that dies (its frame destroyed) aborts what it was waiting on.
// Safe to keep or drop after the client itself is gone.
#pragma once

#include <memory>

#include "platform/net/HttpTransfer.h"

namespace platform {

class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
    ~HttpRequestHandle() { Cancel(); }

    HttpRequestHandle(HttpRequestHandle&& other) noexcept = default;
    HttpRequestHandle& operator=(HttpRequestHandle&& other) noexcept {
        if (this != &other) {
            Cancel();
            transfer_ = std::move(other.transfer_);
        }
        return *this;
    }
    HttpRequestHandle(const HttpRequestHandle&) = delete;
    HttpRequestHandle& operator=(const HttpRequestHandle&) = delete;

    bool Valid() const { return transfer_ != nullptr; }
    bool Done() const { return transfer_ && transfer_->Done(); }
    // Only meaningful once Done(); an empty result for an empty handle.
    const HttpResult& Result() const {
        static const HttpResult none;
        return transfer_ ? transfer_->Result() : none;
    }
    // Aborts the transfer if it is still running; the handle stays valid and reads as done.
    void Cancel() {
        if (transfer_) transfer_->Cancel();
    }

private:
    std::shared_ptr<HttpTransfer> transfer_;
};

}  // namespace platform
