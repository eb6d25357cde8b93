// The HTTP side of the server on Boost.Beast: accepts on 127.0.0.1, reads requests, asks the
// handler for a reply plan and carries it out (hold on the server's clock, answer, truncate or
// drop). Beast stays inside HttpTransport.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "devserver/ActivityCounter.h"
#include "devserver/HttpRequest.h"
#include "devserver/ReplyPlan.h"
#include "devserver/ServerSettings.h"

namespace boost::asio {
class io_context;
}

namespace devserver {

class HttpTransport {
public:
    using Handler = std::function<ReplyPlan(const HttpRequest&)>;

    HttpTransport(boost::asio::io_context& io, Handler handler, const ServerSettings& settings,
                  ActivityCounter& activity);
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Binds 127.0.0.1:port (0: ephemeral) and starts accepting; false, with a log line, when it cannot.
    bool Listen(uint16_t port);
    uint16_t Port() const;
    // Once the I/O thread has stopped: closes the listening socket.
    void Release();
    void FailNextAccepts(int count);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace devserver
