// The tick and the frame handler both run on the I/O thread, so the table needs no lock of its own.
#include "devserver/SocketGameServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>

namespace devserver {

// Runs a game table on the I/O context and carries what it produces to the socket endpoint. Frames
// and closed connections reach the table through the handlers Start installs, and time reaches it
// through a 2 ms wait that is armed again after each Advance. Both paths end in Send, which turns
// each push into a frame or a cut connection, in order.
struct SocketGameServer::Ticker : std::enable_shared_from_this<Ticker> {
    explicit Ticker(boost::asio::io_context& io) : timer(io) {}

    void Schedule(SocketGameServer* server) {
        timer.expires_after(std::chrono::milliseconds(2));
        // The wait shares ownership of the ticker but holds the server as a plain pointer, so
        // `stopped` stays readable after the server is gone and must be tested before `server` is
        // touched.
        timer.async_wait([self = shared_from_this(), server](const boost::system::error_code& error) {
            if (error || self->stopped) return;
            // Advance moves the next event on, so Due turns false before Send has passed on the
            // frames; the open work count covers that gap.
            server->activity_.BeginWork();
            server->Send(server->table_->Advance(server->clock_()));
            server->activity_.EndWork();
            self->Schedule(server);
        });
    }

    boost::asio::steady_timer timer;
    bool stopped = false;
};

SocketGameServer::SocketGameServer(boost::asio::io_context& io, SocketEndpoint& endpoint,
                                   std::unique_ptr<SocketGameTable> table, ServerClock clock,
                                   ActivityCounter& activity)
    : endpoint_(endpoint),
      table_(std::move(table)),
      clock_(std::move(clock)),
      activity_(activity),
      ticker_(std::make_shared<Ticker>(io)) {}

SocketGameServer::~SocketGameServer() {
    ticker_->stopped = true;
}

void SocketGameServer::Start() {
    endpoint_.SetConnectionHandlers(
        [this](uint64_t connection, const std::string& frame) {
            // Replies go through Send because a push may name another connection or ask for a
            // drop, which the handler's return value cannot express.
            Send(table_->OnFrame(connection, frame, clock_()));
            return std::vector<std::string>{};
        },
        [this](uint64_t connection) { table_->OnClosed(connection); });
    boost::asio::post(ticker_->timer.get_executor(), [this] {
        activity_.BeginWork();
        Send(table_->Advance(clock_()));
        activity_.EndWork();
        ticker_->Schedule(this);
    });
}

bool SocketGameServer::Due() const {
    const int64_t next = table_->NextEventMillis();
    // The table reports 0 until its first Advance, so a server that has not ticked yet counts as
    // due.
    return next == 0 || clock_() >= next;
}

void SocketGameServer::Send(const std::vector<TablePush>& pushes) {
    for (const TablePush& push : pushes) {
        if (push.drop) {
            endpoint_.DropNow(push.connection);
        } else {
            endpoint_.PushToNow(push.connection, push.text);
        }
    }
}

}  // namespace devserver
