// A socket game's server: its table on a socket endpoint of its own, advanced on the I/O thread every
// few milliseconds against the server's clock (the stepped clock in tests). While a round event is due
// and not yet written, the server counts it as pending work, so a test harness that waits for an idle
// server sees every frame the clock has made due.
#pragma once

#include <cstdint>
#include <memory>

#include "devserver/ActivityCounter.h"
#include "devserver/ServerSettings.h"
#include "devserver/SocketEndpoint.h"
#include "devserver/SocketGameTable.h"

namespace boost::asio {
class io_context;
}

namespace devserver {

class SocketGameServer {
public:
    SocketGameServer(boost::asio::io_context& io, SocketEndpoint& endpoint,
                     std::unique_ptr<SocketGameTable> table, ServerClock clock, ActivityCounter& activity);
    ~SocketGameServer();
    SocketGameServer(const SocketGameServer&) = delete;
    SocketGameServer& operator=(const SocketGameServer&) = delete;

    void Start();
    // A round event is due by the server's clock (read this before the activity count).
    bool Due() const;
    SocketGameTable& Table() { return *table_; }
    // The game's own table (the type it was made with).
    template <class T>
    T& TableOf() {
        return static_cast<T&>(*table_);
    }
    SocketEndpoint& Endpoint() { return endpoint_; }

private:
    struct Ticker;
    void Send(const std::vector<TablePush>& pushes);

    SocketEndpoint& endpoint_;
    std::unique_ptr<SocketGameTable> table_;
    ServerClock clock_;
    ActivityCounter& activity_;
    std::shared_ptr<Ticker> ticker_;
};

}  // namespace devserver
