// Andar Bahar's game server: its table on a socket endpoint of its own, advanced on the I/O thread every
// few milliseconds against the server's clock (the stepped clock in tests). While a round event is due
// and not yet written, the server counts it as pending work, so a test harness that waits for an idle
// server sees every frame the clock has made due.
#pragma once

#include <cstdint>
#include <memory>

#include "devserver/AndarBaharTable.h"
#include "devserver/ServerSettings.h"
#include "devserver/SocketEndpoint.h"

namespace boost::asio {
class io_context;
}

namespace devserver {

class AndarBaharServer {
public:
    AndarBaharServer(boost::asio::io_context& io, SocketEndpoint& endpoint, PlayerStore& players,
                     const ServerSettings& settings, ActivityCounter& activity);
    ~AndarBaharServer();
    AndarBaharServer(const AndarBaharServer&) = delete;
    AndarBaharServer& operator=(const AndarBaharServer&) = delete;

    void Start();
    // A round event is due by the server's clock (read this before the activity count).
    bool Due() const;
    AndarBaharTable& Table() { return table_; }
    SocketEndpoint& Endpoint() { return endpoint_; }

private:
    struct Ticker;
    void Send(const std::vector<TablePush>& pushes);

    SocketEndpoint& endpoint_;
    AndarBaharTable table_;
    ServerClock clock_;
    ActivityCounter& activity_;
    std::shared_ptr<Ticker> ticker_;
};

}  // namespace devserver
