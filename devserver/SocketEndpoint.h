// A WebSocket endpoint on a port of its own, as each socket game has one. For now it is driven by
// tests: it records the latest frames received, can answer frames through a handler (echo, or a game's
// frames in later work), pushes frames to every connected client, and closes or drops them.
// Beast stays inside SocketEndpoint.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/ActivityCounter.h"

namespace boost::asio {
class io_context;
}

namespace devserver {

// What happens to a client that connects.
struct SocketAcceptFault {
    enum class Kind {
        None,
        Drop,    // the TCP connection is closed before the handshake: the client's connect fails
        Close,   // the handshake completes, then the server closes with `closeCode`
        Silent,  // the handshake completes, then the server reads nothing: no close or ping is answered
    };
    Kind kind = Kind::None;
    uint16_t closeCode = 1000;
};

// Replies to one received frame, sent back to the client that sent it.
using FrameHandler = std::function<std::vector<std::string>(const std::string& frame)>;
// The same, told which connection sent it (ids start at 1 and are never reused).
using ConnectionFrameHandler =
    std::function<std::vector<std::string>(uint64_t connection, const std::string& frame)>;
// A connection has ended, however it ended.
using ConnectionClosedHandler = std::function<void(uint64_t connection)>;

class SocketEndpoint {
public:
    SocketEndpoint(boost::asio::io_context& io, ActivityCounter& activity);
    ~SocketEndpoint();
    SocketEndpoint(const SocketEndpoint&) = delete;
    SocketEndpoint& operator=(const SocketEndpoint&) = delete;

    // Binds 127.0.0.1:port (0: ephemeral); false, with a log line, when it cannot.
    bool Listen(uint16_t port);
    uint16_t Port() const;

    size_t OpenConnections() const;
    size_t AcceptedConnections() const;
    // The latest frames received from any client (at most kMaxKeptFrames, each cut to
    // kMaxKeptFrameBytes), in arrival order.
    static constexpr size_t kMaxKeptFrames = 64;
    static constexpr size_t kMaxKeptFrameBytes = 64 * 1024;
    std::vector<std::string> ReceivedFrames() const;
    void ClearReceived();

    // Thread-safe: each takes effect on the I/O thread, counted as pending work until written.
    void Push(std::string text);
    void CloseAll(uint16_t code);
    void DropAll();

    void SetFrameHandler(FrameHandler handler);
    // Called on the I/O thread; replaces a FrameHandler.
    void SetConnectionHandlers(ConnectionFrameHandler onFrame, ConnectionClosedHandler onClosed);
    // On the I/O thread only (from a handler or a posted task): one connection's frame, or its end.
    void PushToNow(uint64_t connection, std::string text);
    void DropNow(uint64_t connection);
    // Frames written to clients so far.
    size_t SentFrames() const;
    static FrameHandler Echo();
    void SetAcceptFault(SocketAcceptFault fault);

    // Once the I/O thread has stopped: closes the listening socket.
    void Release();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace devserver
