// The front's I/O thread: one TLS handshake per connection, then two pumps, one each way; when either side
// ends, both sockets close so the other pump ends too.
#include "tests/nettest/TlsFront.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <thread>

#include "tests/nettest/SelfSignedCertificate.h"

namespace nettest {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// Accepts TLS connections on a port the system picks and carries their decrypted bytes to and from
// a plain port. Accept starts one Relay per connection, and Relay starts two Pump coroutines once
// both sides are up. They share a Link that lives as long as one of them holds it. The coroutines
// all run on the single thread inside ioc.run, so a Link needs no lock.
auto Token(error_code& ec) {
    return asio::redirect_error(asio::use_awaitable, ec);
}

struct Link {
    Link(tcp::socket client, ssl::context& tls)
        : secure(std::move(client), tls), plain(secure.get_executor()) {}
    // Closing cancels what is pending on both sockets, which wakes the other pump with an error.
    // That pump then calls this again on closed sockets, so errors are ignored. The TCP socket is
    // closed under the TLS layer, without a TLS shutdown message.
    void CloseBoth() {
        error_code ignored;
        secure.next_layer().close(ignored);
        plain.close(ignored);
    }
    ssl::stream<tcp::socket> secure;
    tcp::socket plain;
};

// from and to refer into the Link, so the coroutine keeps its own shared_ptr to hold them valid
// across each wait. End of stream also arrives as an error and ends the loop.
template <typename From, typename To>
asio::awaitable<void> Pump(std::shared_ptr<Link> link, From& from, To& to) {
    char buffer[16 * 1024];
    for (;;) {
        error_code ec;
        size_t size = co_await from.async_read_some(asio::buffer(buffer), Token(ec));
        if (ec) break;
        // Waits until all size bytes are written, so the buffer is free for the next read.
        co_await asio::async_write(to, asio::buffer(buffer, size), Token(ec));
        if (ec) break;
    }
    link->CloseBoth();
}

asio::awaitable<void> Relay(std::shared_ptr<Link> link, unsigned short plainPort) {
    error_code ec;
    co_await link->secure.async_handshake(ssl::stream_base::server, Token(ec));
    // Connecting only now means a failed handshake opens no connection to the plain server.
    if (!ec)
        co_await link->plain.async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), plainPort),
                                           Token(ec));
    if (ec) {
        link->CloseBoth();
        co_return;
    }
    auto executor = co_await asio::this_coro::executor;
    asio::co_spawn(executor, Pump(link, link->secure, link->plain), asio::detached);
    asio::co_spawn(executor, Pump(link, link->plain, link->secure), asio::detached);
}

}  // namespace

struct TlsFront::Impl {
    // The certificate goes into the context before the thread starts, so no handshake can run
    // without it.
    explicit Impl(unsigned short port) : plainPort(port) {
        certificate.Use(tls);
        asio::co_spawn(ioc, Accept(), asio::detached);
        thread = std::thread([this] { ioc.run(); });
    }

    ~Impl() {
        // Makes run return even with connections open; the join then ensures no coroutine is
        // running while the members are destroyed.
        ioc.stop();
        thread.join();
    }

    asio::awaitable<void> Accept() {
        for (;;) {
            error_code ec;
            tcp::socket socket = co_await acceptor.async_accept(Token(ec));
            if (ec) co_return;
            socket.set_option(tcp::no_delay(true), ec);
            asio::co_spawn(ioc, Relay(std::make_shared<Link>(std::move(socket), tls), plainPort),
                           asio::detached);
        }
    }

    unsigned short plainPort;
    SelfSignedCertificate certificate;
    ssl::context tls{ssl::context::tls_server};
    // Declared after everything the connections use, so it is destroyed (with them) first.
    asio::io_context ioc{1};
    tcp::acceptor acceptor{ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    std::thread thread;
};

TlsFront::TlsFront(unsigned short plainPort) : impl_(std::make_unique<Impl>(plainPort)) {}

TlsFront::~TlsFront() = default;

unsigned short TlsFront::Port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string TlsFront::HttpsUrl(std::string_view target) const {
    return "https://127.0.0.1:" + std::to_string(Port()) + std::string(target);
}

std::string TlsFront::WssUrl(std::string_view target) const {
    return "wss://127.0.0.1:" + std::to_string(Port()) + std::string(target);
}

const std::filesystem::path& TlsFront::CertificateFile() {
    return impl_->certificate.PemFile();
}

}  // namespace nettest
