// The Beast side of one WebSocketClient connection, written once for the plain and the TLS stream: it
// lives on the I/O thread and runs resolve, connect, (TLS with peer and host verification,) the handshake,
// one read loop, a write queue and the close handshake; it reports only by pushing events. Each stream's
// instantiation is compiled in units of its own (PlainWebSocketConnection.cpp; TlsWebSocketConnection.cpp
// with TlsWebSocketTraffic.cpp).
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>

#include "platform/core/Log.h"
#include "platform/net/TlsTrust.h"
#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketCloseCode.h"
#include "platform/net/WebSocketConnection.h"
#include "platform/net/WebSocketEventQueue.h"
#include "platform/net/WebSocketUrl.h"

namespace platform {

namespace beastws {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr int kAbnormal = static_cast<int>(WebSocketCloseCode::Abnormal);

template <bool Tls>
class BeastWebSocketConnection final : public WebSocketConnection {
    using Stream = std::conditional_t<Tls, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                      websocket::stream<beast::tcp_stream>>;

public:
    BeastWebSocketConnection(asio::io_context& ioc, WebSocketEventQueue& events, WebSocketUrl url)
        : events_(events), url_(std::move(url)), resolver_(ioc) {
        if constexpr (Tls) {
            tls_.emplace(ssl::context::tls_client);
            tls_->set_default_verify_paths();
            if (const std::string trust = TlsTrust::File(); !trust.empty()) {
                beast::error_code ec;
                tls_->load_verify_file(trust, ec);
                if (ec)
                    Log::Warning("WebSocket: the trusted certificates in " + trust + " could not be read");
            }
            tls_->set_verify_mode(ssl::verify_peer);
            ws_.emplace(ioc, *tls_);
        } else {
            ws_.emplace(ioc);
        }
    }

    void Start() override {
        resolver_.async_resolve(
            url_.host, url_.port, [this](beast::error_code ec, const tcp::resolver::results_type& results) {
                if (ec) return Fail("resolve", ec);
                beast::get_lowest_layer(*ws_).async_connect(
                    results, [this](beast::error_code ec, const tcp::endpoint&) { OnConnected(ec); });
            });
    }

    void Write(std::string text) override {
        if (!opened_ || closing_ || ended_) return;
        outbox_.push_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void Close(int code) override {
        if (closing_ || ended_) return;
        closing_ = true;
        // Still connecting: there is no one to say goodbye to.
        if (!opened_) return End(kAbnormal);
        closeCode_ = code;
        if (!writing_) WriteNext();
    }

    void Abort() override {
        ended_ = true;
        DropSocket();
    }

private:
    void OnConnected(beast::error_code ec) {
        if (ec) return Fail("connect", ec);
        beast::get_lowest_layer(*ws_).socket().set_option(tcp::no_delay(true), ec);
        if constexpr (Tls) {
            auto& tls = ws_->next_layer();
            if (!SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str())) {
                return Fail("TLS setup", beast::error_code(static_cast<int>(::ERR_get_error()),
                                                           asio::error::get_ssl_category()));
            }
            tls.set_verify_callback(ssl::host_name_verification(url_.host));
            tls.async_handshake(ssl::stream_base::client, [this](beast::error_code ec) {
                if (ec) return Fail("TLS handshake", ec);
                Handshake();
            });
        } else {
            Handshake();
        }
    }

    void Handshake() {
        ws_->read_message_max(WebSocketClient::kMaxMessageBytes);
        ws_->async_handshake(url_.hostHeader, url_.target, [this](beast::error_code ec) {
            if (ec) return Fail("handshake", ec);
            opened_ = true;
            // A peer that breaks the protocol gets a close frame from Beast, which then waits for the peer
            // to hang up. The idle bound ends that wait (and a dead peer's silence): after half of it
            // without a frame a ping goes out, and with nothing received by its end the connection fails.
            websocket::stream_base::timeout bounds{};
            bounds.handshake_timeout = websocket::stream_base::none();
            bounds.idle_timeout = std::chrono::seconds(WebSocketClient::kIdleSeconds);
            bounds.keep_alive_pings = true;
            ws_->set_option(bounds);
            events_.Push(WebSocketEvent::Opened());
            Read();
        });
    }

    // Defined below the class: the TLS stream instantiates them in a unit of their own.
    void Read();

    void OnReadFailed(beast::error_code ec) {
        if (ended_) return;
        if (ec == websocket::error::closed) return End(PeerCloseCode());
        // Our own close handshake reports the end.
        if (closing_) return;
        if (ec == websocket::error::message_too_big) {
            events_.Push(WebSocketEvent::Error("WebSocket message larger than 1 MiB"));
            return End(static_cast<int>(WebSocketCloseCode::TooBig));
        }
        Fail("read", ec);
    }

    // Beast allows one write at a time; the close handshake goes after the texts sent before it.
    void WriteNext();
    void StartClose(int code);

    int PeerCloseCode() const {
        auto code = ws_->reason().code;
        return code == websocket::close_code::none ? static_cast<int>(WebSocketCloseCode::NoStatus) : code;
    }

    void Fail(const char* step, beast::error_code ec) {
        if (ended_) return;
        if (!closing_)
            events_.Push(
                WebSocketEvent::Error(std::string("WebSocket ") + step + " failed: " + ec.message()));
        End(kAbnormal);
    }

    void End(int code) {
        if (ended_) return;
        ended_ = true;
        events_.Push(WebSocketEvent::Closed(code));
        DropSocket();
    }

    // Completes whatever is still pending with operation_aborted; those handlers see ended_ and stop.
    void DropSocket() {
        beast::error_code ignored;
        resolver_.cancel();
        beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

    WebSocketEventQueue& events_;
    WebSocketUrl url_;
    tcp::resolver resolver_;
    std::optional<ssl::context> tls_;
    std::optional<Stream> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    std::optional<int> closeCode_;
    bool writing_ = false;
    bool opened_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

template <bool Tls>
void BeastWebSocketConnection<Tls>::Read() {
    ws_->async_read(buffer_, [this](beast::error_code ec, size_t) {
        if (ec) return OnReadFailed(ec);
        auto data = static_cast<const std::uint8_t*>(buffer_.cdata().data());
        events_.Push(WebSocketEvent::Message({data, data + buffer_.size()}));
        buffer_.clear();
        Read();
    });
}

template <bool Tls>
void BeastWebSocketConnection<Tls>::WriteNext() {
    if (ended_) return;
    if (outbox_.empty()) {
        if (closeCode_) StartClose(*closeCode_);
        return;
    }
    writing_ = true;
    ws_->text(true);
    ws_->async_write(asio::buffer(outbox_.front()), [this](beast::error_code ec, size_t) {
        writing_ = false;
        if (ec) return Fail("send", ec);
        outbox_.pop_front();
        WriteNext();
    });
}

template <bool Tls>
void BeastWebSocketConnection<Tls>::StartClose(int code) {
    closeCode_.reset();
    ws_->async_close(websocket::close_reason(static_cast<std::uint16_t>(code)), [this](beast::error_code ec) {
        if (ended_) return;
        End(ec ? kAbnormal : PeerCloseCode());
    });
}

}  // namespace beastws

}  // namespace platform
