// The socket the system holds forwards to a fake the factory keeps, and notes when it is destroyed.
#include "platform/testing/FakeWebSocketFactory.h"

namespace platform {
namespace {

// Lets a test keep reading a socket after its owner has destroyed it. Factory returns a function
// that makes a fake and a flag, keeps both in the factory's list and hands out a KeptFake sharing
// them; each call on the KeptFake goes to the fake, and its destructor sets the flag.
class KeptFake final : public IWebSocket {
public:
    KeptFake(std::shared_ptr<FakeWebSocket> fake, std::shared_ptr<bool> released)
        : fake_(std::move(fake)), released_(std::move(released)) {}
    ~KeptFake() override { *released_ = true; }

    void Connect(const std::string& url) override { fake_->Connect(url); }
    WebSocketState State() const override { return fake_->State(); }
    void SetHandlers(WebSocketHandlers handlers) override { fake_->SetHandlers(std::move(handlers)); }
    void ClearHandlers() override { fake_->ClearHandlers(); }
    WebSocketSendResult SendText(std::string text) override { return fake_->SendText(std::move(text)); }
    void Close(int code) override { fake_->Close(code); }
    void DispatchEvents() override { fake_->DispatchEvents(); }

private:
    std::shared_ptr<FakeWebSocket> fake_;
    std::shared_ptr<bool> released_;
};

}  // namespace

WebSocketFactory FakeWebSocketFactory::Factory() {
    return [this]() -> std::unique_ptr<IWebSocket> {
        Made made{std::make_shared<FakeWebSocket>(), std::make_shared<bool>(false)};
        // Read when the socket is made, so a later change of the setting reaches new sockets only.
        made.fake->SetPeerAnswersClose(peerAnswersClose);
        made_.push_back(made);
        return std::make_unique<KeptFake>(made.fake, made.released);
    };
}

}  // namespace platform
