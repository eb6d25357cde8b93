// The I/O-thread side of a WebSocketClient connection as the client's main-thread side sees it: it is
// started, written to, closed and aborted only from the I/O thread (posted there), and reports by pushing
// events into the client's queue. Beast stays behind the two makers.
#pragma once

#include <memory>
#include <string>

namespace boost::asio {
class io_context;
}

namespace platform {

class WebSocketEventQueue;
struct WebSocketUrl;

class WebSocketConnection {
public:
    virtual ~WebSocketConnection() = default;
    virtual void Start() = 0;
    virtual void Write(std::string text) = 0;
    virtual void Close(int code) = 0;
    // Drops the connection without a word to the peer or the owner.
    virtual void Abort() = 0;
};

std::unique_ptr<WebSocketConnection> MakePlainWebSocketConnection(boost::asio::io_context& ioc,
                                                                  WebSocketEventQueue& events,
                                                                  WebSocketUrl url);
std::unique_ptr<WebSocketConnection> MakeTlsWebSocketConnection(boost::asio::io_context& ioc,
                                                                WebSocketEventQueue& events,
                                                                WebSocketUrl url);

}  // namespace platform
