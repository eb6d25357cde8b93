// Fake sockets for NetworkSystem::UseWebSockets: each socket the system opens is a FakeWebSocket the test
// plays the server of, and each stays readable (its address, what was sent, the close asked for) after the
// system has let it go.
#pragma once

#include <memory>
#include <vector>

#include "platform/net/IWebSocket.h"
#include "platform/testing/FakeWebSocket.h"

namespace platform {

class FakeWebSocketFactory {
public:
    // For UseWebSockets; the factory must outlive the sockets' holder.
    WebSocketFactory Factory();

    size_t Count() const { return made_.size(); }
    FakeWebSocket& operator[](size_t i) { return *made_[i].fake; }
    // The system has destroyed its side of socket i.
    bool Released(size_t i) const { return *made_[i].released; }
    // Given to each fake as it is made.
    bool peerAnswersClose = true;

private:
    struct Made {
        std::shared_ptr<FakeWebSocket> fake;
        std::shared_ptr<bool> released;
    };
    std::vector<Made> made_;
};

}  // namespace platform
