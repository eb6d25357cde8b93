// Asynchronous Beast operations run to completion on a private context: Beast's own time limits
// apply only to asynchronous operations, and they are what keeps these calls bounded.
#include "LoopbackClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace devtest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// One limit serves every caller: a whole HTTP exchange gets it once, and RunUntil falls back to it
// when no other limit is given.
constexpr std::chrono::milliseconds kLimit{5000};

tcp::endpoint Loopback(uint16_t port) {
    return {asio::ip::make_address_v4("127.0.0.1"), port};
}

// Connect, write and read are chained, each started from the handler of the step before. The
// handlers capture the locals here by reference, which holds because io.run() returns after the
// chain has ended. A failing step records its message and starts nothing further, so the context
// runs out of work.
LoopbackReply Exchange(uint16_t port, http::request<http::string_body> request) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    LoopbackReply reply;
    auto fail = [&reply](beast::error_code error) { reply.error = error.message(); };
    // Set once before the chain starts, so the five seconds cover connect, write and read together
    // rather than each of them.
    stream.expires_after(kLimit);
    stream.async_connect(Loopback(port), [&](beast::error_code error) {
        if (error) return fail(error);
        http::async_write(stream, request, [&](beast::error_code error, size_t) {
            if (error) return fail(error);
            http::async_read(stream, buffer, parser, [&](beast::error_code error, size_t) {
                // Status and body are copied before the error is looked at, so an answer cut off
                // in its body still shows its status and what arrived, with completed left false.
                if (parser.is_header_done()) reply.status = parser.get().result_int();
                reply.body = parser.get().body();
                if (error) return fail(error);
                reply.completed = true;
            });
        });
    });
    io.run();
    return reply;
}

http::request<http::string_body> NewRequest(http::verb verb, const std::string& target, uint16_t port) {
    http::request<http::string_body> request{verb, target, 11};
    request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    // Asks the server to close after the answer, since each call opens a connection of its own.
    request.keep_alive(false);
    return request;
}

}  // namespace

LoopbackReply LoopbackClient::Get(const std::string& target) const {
    auto request = NewRequest(http::verb::get, target, port_);
    request.prepare_payload();
    return Exchange(port_, std::move(request));
}

LoopbackReply LoopbackClient::Post(const std::string& path, const devserver::FormFields& form,
                                   const std::optional<Header>& header) const {
    return PostRaw(path, devserver::FormCodec::Encode(form), header);
}

LoopbackReply LoopbackClient::PostRaw(const std::string& path, const std::string& body,
                                      const std::optional<Header>& header) const {
    auto request = NewRequest(http::verb::post, path, port_);
    request.set(http::field::content_type, "application/x-www-form-urlencoded");
    // set() replaces a field of the same name, so a caller's header wins over the content type
    // above it.
    if (header) request.set(header->first, header->second);
    request.body() = body;
    // Derives the Content-Length from the body, so it has to follow the assignment of the body.
    request.prepare_payload();
    return Exchange(port_, std::move(request));
}

// io is declared before ws because the stream is built on it and has to be destroyed first.
struct LoopbackSocket::Impl {
    asio::io_context io;
    websocket::stream<beast::tcp_stream> ws{io};
    beast::flat_buffer buffer;

    // Runs handlers until the operation just started has finished, or the limit passes. The stream
    // keeps its own timers pending, so running until the context is out of work would not end.
    void RunUntil(const bool& finished, std::chrono::milliseconds limit = kLimit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        // A context that ran out of work in an earlier call stays stopped, and running it again
        // would return at once without this restart.
        io.restart();
        while (!finished && !io.stopped() && std::chrono::steady_clock::now() < deadline) {
            io.run_one_until(deadline);
        }
    }
};

LoopbackSocket::LoopbackSocket() : impl_(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is complete; unique_ptr could not delete the type from the header's
// forward declaration.
LoopbackSocket::~LoopbackSocket() = default;

bool LoopbackSocket::Connect(uint16_t port) {
    bool opened = false;
    bool finished = false;
    // The TCP connect belongs to the lowest layer; the WebSocket handshake then runs on the full
    // stream from inside the connect handler.
    auto& tcpStream = beast::get_lowest_layer(impl_->ws);
    tcpStream.async_connect(Loopback(port), [&](beast::error_code error) {
        if (error) {
            error_ = error.message();
            finished = true;
            return;
        }
        impl_->ws.async_handshake("127.0.0.1:" + std::to_string(port), "/", [&](beast::error_code error) {
            if (error) error_ = error.message();
            opened = !error;
            finished = true;
        });
    });
    impl_->RunUntil(finished);
    return opened;
}

bool LoopbackSocket::Send(const std::string& text) {
    bool sent = false;
    bool finished = false;
    impl_->ws.text(true);
    impl_->ws.async_write(asio::buffer(text), [&](beast::error_code error, size_t) {
        if (error) error_ = error.message();
        sent = !error;
        finished = true;
    });
    impl_->RunUntil(finished);
    return sent;
}

std::optional<std::string> LoopbackSocket::Receive() {
    std::optional<std::string> frame;
    bool finished = false;
    impl_->ws.async_read(impl_->buffer, [&](beast::error_code error, size_t) {
        finished = true;
        // A close frame from the server is a normal end: it sets the close code and leaves error_
        // alone, while a broken connection does the reverse.
        if (error == websocket::error::closed) {
            closeCode_ = impl_->ws.reason().code;
        } else if (error) {
            error_ = error.message();
        } else {
            frame = beast::buffers_to_string(impl_->buffer.data());
            // The buffer lives across calls and a read appends to it, so without this the next
            // frame would come back with this one in front.
            impl_->buffer.consume(impl_->buffer.size());
        }
    });
    impl_->RunUntil(finished);
    // The handler has not run in this case, so the timeout has to be reported from here.
    if (!finished) error_ = "no frame in time";
    return frame;
}

bool LoopbackSocket::Close(uint16_t code, std::chrono::milliseconds limit) {
    bool closed = false;
    bool finished = false;
    impl_->ws.async_close(websocket::close_reason(code), [&](beast::error_code error) {
        if (error) error_ = error.message();
        closed = !error;
        finished = true;
    });
    impl_->RunUntil(finished, limit);
    return closed;
}

}  // namespace devtest
