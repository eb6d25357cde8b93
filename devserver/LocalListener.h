// A listening socket on 127.0.0.1 and the loop that accepts its connections, shared by the HTTP and the
// WebSocket side. Accepting stops when the listener is released or the context shuts down.
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace devserver {

class LocalListener {
public:
    using OnSocket = std::function<void(boost::asio::ip::tcp::socket)>;
    // How the log lines begin: the port's number and the error follow.
    struct LogLines {
        std::string cannotListen;  // then "127.0.0.1:<port>: <error>"
        std::string acceptFailed;  // then "<error>"
    };

    // Opens 127.0.0.1:`port` (0: a free one) and starts accepting on the I/O thread, handing each
    // connection to `onSocket`; `owner` is kept alive while accepting goes on. Logs and returns false when
    // the port cannot be opened.
    bool Listen(boost::asio::io_context& io, uint16_t port, LogLines log, std::shared_ptr<void> owner,
                OnSocket onSocket);
    uint16_t Port() const { return port_; }
    void Release() {
        backOff_.reset();
        acceptor_.reset();
    }
    // Failed accepts in a row (the loop backs off after each).
    int FailuresInARow() const { return failures_; }
    // A fault for tests: the next `count` connections are dropped as accepts that failed for want of a
    // descriptor, so the back-off runs without taking the process's descriptors away.
    void FailNextAccepts(int count) { failNext_ = count; }

    static constexpr std::chrono::milliseconds kFirstBackOff{10};
    static constexpr std::chrono::milliseconds kLongestBackOff{1000};

private:
    void Accept(std::shared_ptr<void> owner);

    std::optional<boost::asio::ip::tcp::acceptor> acceptor_;
    std::optional<boost::asio::steady_timer> backOff_;
    int failures_ = 0;
    std::atomic<int> failNext_{0};
    uint16_t port_ = 0;
    LogLines log_;
    OnSocket onSocket_;
};

}  // namespace devserver
