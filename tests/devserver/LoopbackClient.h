// Plain blocking clients for talking to an in-process devserver over 127.0.0.1: one HTTP request
// per connection, and a WebSocket client. Every call is bounded by a real-time limit so a broken
// server fails the test instead of hanging it. Beast stays inside LoopbackClient.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "devserver/FormCodec.h"

namespace devtest {

using Header = std::pair<std::string, std::string>;

struct LoopbackReply {
    bool completed = false;  // a whole answer arrived
    int status = 0;
    std::string body;
    std::string error;
};

class LoopbackClient {
public:
    explicit LoopbackClient(uint16_t port) : port_(port) {}

    LoopbackReply Get(const std::string& target) const;
    LoopbackReply Post(const std::string& path, const devserver::FormFields& form,
                       const std::optional<Header>& header = std::nullopt) const;
    // A post of a body sent as it is, for bodies no encoder would make.
    LoopbackReply PostRaw(const std::string& path, const std::string& body,
                          const std::optional<Header>& header = std::nullopt) const;

private:
    uint16_t port_;
};

class LoopbackSocket {
public:
    LoopbackSocket();
    ~LoopbackSocket();

    // False with Error() set when the connection or the handshake fails.
    bool Connect(uint16_t port);
    bool Send(const std::string& text);
    // The next text frame; nullopt when the connection ends instead (CloseCode() tells how).
    std::optional<std::string> Receive();
    // Sends a close frame and waits, at most `limit`, for the server's answer; false when none came.
    bool Close(uint16_t code, std::chrono::milliseconds limit);
    // The code of the server's close frame; nullopt while open or when the connection just broke.
    std::optional<uint16_t> CloseCode() const { return closeCode_; }
    const std::string& Error() const { return error_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::optional<uint16_t> closeCode_;
    std::string error_;
};

}  // namespace devtest
