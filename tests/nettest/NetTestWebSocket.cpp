// The test server's WebSocket session: echo and the commands that misbehave on purpose.
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <string>

#include "tests/nettest/NetTestSessions.h"

namespace nettest {

namespace websocket = beast::websocket;

// Runs one WebSocket connection as a coroutine: it completes the upgrade with the request its
// caller has already read, then lets the target choose the behaviour. Two targets park the session
// on a timer. For other targets a loop reads a message, runs it as a command or echoes it, and
// ends at the first error.
asio::awaitable<void> ServeWebSocket(SessionRecord& record, beast::tcp_stream stream, Request request) {
    websocket::stream<beast::tcp_stream> ws(std::move(stream));
    // Beast calls this from inside a read, so a pong is counted once the loop below is reading
    // again.
    ws.control_callback([&record](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::pong) ++record.pongs;
    });
    beast::error_code ec;
    co_await ws.async_accept(request, Token(ec));
    if (ec) co_return;
    if (request.target() == "/ws/invalid") {
        const unsigned char reservedBitsSet[] = {0xF1, 0x00};
        // Written to the layer below, since ws would wrap these bytes in a valid frame of its own.
        co_await asio::async_write(ws.next_layer(), asio::buffer(reservedBitsSet), Token(ec));
    }
    if (request.target() == "/ws/silent" || request.target() == "/ws/invalid") {
        // The wait keeps ws in scope: returning here would destroy it and close the connection.
        asio::steady_timer never(ws.get_executor(), std::chrono::hours(1));
        co_await never.async_wait(Token(ec));
        co_return;
    }
    beast::flat_buffer buffer;
    for (;;) {
        co_await ws.async_read(buffer, Token(ec));
        if (ec) co_return;
        std::string text = beast::buffers_to_string(buffer.data());
        // async_read appends, so without this the next message would arrive joined to the current
        // one.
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
            // The flag marks the final frame, so false, false, true make a single message.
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

}  // namespace nettest
