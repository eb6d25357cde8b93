// The server side of one test connection, written once for the plain and the TLS stream: HTTP requests
// answered, held or upgraded to a WebSocket. Each stream's sessions are compiled in a unit of their own
// (NetTestServer.cpp, NetTestServerTls.cpp), so no unit instantiates Beast for both.
#pragma once

#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "tests/nettest/NetTestServer.h"

namespace nettest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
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
};

http::response<http::string_body> Answer(const Request& request);

// In NetTestServerTls.cpp.
void UseSelfSignedCertificate(ssl::context& context);
asio::awaitable<void> ServeTls(SessionRecord& record, ssl::context& tls, tcp::socket socket);

inline auto Token(beast::error_code& ec) {
    return asio::redirect_error(asio::use_awaitable, ec);
}

template <class Stream>
asio::awaitable<void> WaitForHangUp(Stream& stream) {
    char scratch[256];
    for (;;) {
        beast::error_code ec;
        co_await stream.async_read_some(asio::buffer(scratch), Token(ec));
        if (ec) co_return;
    }
}

template <class Stream>
asio::awaitable<void> ServeWebSocket(SessionRecord& record, Stream stream, Request request) {
    websocket::stream<Stream> ws(std::move(stream));
    ws.control_callback([&record](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::pong) ++record.pongs;
    });
    beast::error_code ec;
    co_await ws.async_accept(request, Token(ec));
    if (ec) co_return;
    if (request.target() == "/ws/silent") {
        asio::steady_timer never(ws.get_executor(), std::chrono::hours(1));
        co_await never.async_wait(Token(ec));
        co_return;
    }
    beast::flat_buffer buffer;
    for (;;) {
        co_await ws.async_read(buffer, Token(ec));
        if (ec) co_return;
        std::string text = beast::buffers_to_string(buffer.data());
        buffer.clear();
        ws.text(true);
        if (text.starts_with("close ")) {
            auto code = static_cast<std::uint16_t>(std::stoi(text.substr(6)));
            co_await ws.async_close(websocket::close_reason(code), Token(ec));
            co_return;
        } else if (text.starts_with("big ")) {
            std::string big(std::stoul(text.substr(4)), 'x');
            co_await ws.async_write(asio::buffer(big), Token(ec));
        } else if (text == "fragmented") {
            co_await ws.async_write_some(false, asio::buffer(std::string_view("ab")), Token(ec));
            if (!ec) co_await ws.async_write_some(false, asio::buffer(std::string_view("c")), Token(ec));
            if (!ec) co_await ws.async_write_some(true, asio::buffer(std::string_view("d")), Token(ec));
        } else if (text == "ping") {
            co_await ws.async_ping({}, Token(ec));
        } else {
            co_await ws.async_write(asio::buffer(text), Token(ec));
        }
        if (ec) co_return;
    }
}

template <class Stream>
asio::awaitable<void> ServeHttp(SessionRecord& record, Stream stream) {
    beast::flat_buffer buffer;
    for (;;) {
        Request request;
        beast::error_code ec;
        co_await http::async_read(stream, buffer, request, Token(ec));
        if (ec) co_return;
        std::string_view target = request.target();
        // Held before the upgrade check, so a WebSocket handshake can be left unanswered too.
        if (target == "/hold") {
            record.Record(request);
            ++record.held;
            co_await WaitForHangUp(stream);
            ++record.hungUp;
            co_return;
        }
        if (websocket::is_upgrade(request)) {
            co_await ServeWebSocket(record, std::move(stream), std::move(request));
            co_return;
        }
        if (target != "/bench") record.Record(request);
        http::response<http::string_body> response = Answer(request);
        co_await http::async_write(stream, response, Token(ec));
        if (ec || !request.keep_alive()) co_return;
    }
}

}  // namespace nettest
