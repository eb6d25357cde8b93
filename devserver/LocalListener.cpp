// Opening the loopback port and the accept loop.
#include "devserver/LocalListener.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/error.hpp>

#include <algorithm>

#include "platform/core/Log.h"

namespace devserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Opens the acceptor, then accepts one connection at a time, passing each socket to the callback
// before asking for the next. A failed accept goes through a timer back into the same loop.
// Pending steps use a raw this, so the owner they capture must be what keeps this listener alive.
bool LocalListener::Listen(asio::io_context& io, uint16_t port, LogLines log, std::shared_ptr<void> owner,
                           OnSocket onSocket) {
    boost::beast::error_code error;
    tcp::acceptor acceptor(io);
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
    acceptor.open(endpoint.protocol(), error);
    // Each step runs only if the one before succeeded, so error keeps the first failure, and the
    // members stay untouched unless all of them pass.
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        platform::Log::Error(log.cannotListen + "127.0.0.1:" + std::to_string(port) + ": " + error.message());
        return false;
    }
    // Read back from the socket because binding port 0 picks a free one.
    port_ = acceptor.local_endpoint().port();
    acceptor_.emplace(std::move(acceptor));
    backOff_.emplace(io);
    log_ = std::move(log);
    onSocket_ = std::move(onSocket);
    // Posted so that the accept loop starts on the I/O thread, not on the caller's.
    asio::post(io, [this, owner = std::move(owner)] { Accept(owner); });
    return true;
}

void LocalListener::Accept(std::shared_ptr<void> owner) {
    acceptor_->async_accept([this, owner](boost::beast::error_code error, tcp::socket socket) {
        // Ends the loop after a release or shutdown, letting go of the owner.
        if (error == asio::error::operation_aborted || !acceptor_ || !acceptor_->is_open()) return;
        if (!error && failNext_ > 0) {
            --failNext_;
            socket.close();
            error = asio::error::no_descriptors;
        }
        if (!error) {
            // A single failure already has its own line; only a longer run gets a total.
            if (failures_ > 1)
                platform::Log::Info(log_.acceptFailed + std::to_string(failures_) +
                                    " failures before this accept");
            failures_ = 0;
            onSocket_(std::move(socket));
            return Accept(owner);
        }
        // Out of descriptors, say: trying again at once would spin a core and fill the log, so the loop
        // waits, longer after each failure in a row, and logs only the first of them.
        if (failures_++ == 0) platform::Log::Warning(log_.acceptFailed + error.message());
        // failures_ is already raised here: the first failure waits 10 ms, the second 20, the
        // seventh 640, and the eighth has its 1280 cut to 1000. The inner limit of 10 keeps the
        // shift from overflowing.
        backOff_->expires_after(
            std::min(kFirstBackOff * (1 << std::min(failures_ - 1, 10)), kLongestBackOff));
        backOff_->async_wait([this, owner](boost::beast::error_code waitError) {
            if (!waitError && acceptor_) Accept(owner);
        });
    });
}

}  // namespace devserver
