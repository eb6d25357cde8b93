// What the test server's two units share: the record the sessions write to, and the WebSocket session,
// compiled in a unit of its own (NetTestWebSocket.cpp) so that neither unit holds all of Beast.
#pragma once

#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <mutex>
#include <vector>

#include "tests/nettest/NetTestServer.h"

namespace nettest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Request = http::request<http::string_body>;

// What the sessions note down, read by the tests from their own thread.
struct SessionRecord {
    void Record(const Request& request);

    mutable std::mutex mutex;
    std::vector<RecordedRequest> requests;
    std::atomic<int> held{0};
    std::atomic<int> hungUp{0};
    std::atomic<int> pongs{0};
    std::atomic<int> connections{0};
    std::atomic<long long> endlessBytes{0};
};

inline auto Token(beast::error_code& ec) {
    return asio::redirect_error(asio::use_awaitable, ec);
}

// Takes over a connection whose request asked for the upgrade.
asio::awaitable<void> ServeWebSocket(SessionRecord& record, beast::tcp_stream stream, Request request);

}  // namespace nettest
