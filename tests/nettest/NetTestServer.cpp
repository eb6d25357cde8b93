// The test server's I/O thread, its two listening ports, the HTTP sessions with their answers and the record
// of requests. The TLS port only shows a certificate: no client trusts it, so none gets past the TLS
// handshake, and the server hangs up after it.
#include "tests/nettest/NetTestServer.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <cctype>
#include <thread>

#include "tests/nettest/NetTestSessions.h"
#include "tests/nettest/SelfSignedCertificate.h"

namespace nettest {
namespace {

namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// Undoes form encoding: "a+b%21" becomes "a b!". A percent sign without two hex digits after it
// stays as it is, so "100%" comes out unchanged.
std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) &&
                   std::isxdigit(text[i + 2])) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits before decoding, so an encoded & or = stays inside its name or value. Order and repeated
// names are kept, and an empty body gives no fields.
std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        std::string_view pair = body.substr(0, body.find('&'));
        // The last pair has no & after it, so the cut is capped at what is left: for "a=1&b" it
        // removes 4 characters, then 1 instead of 2.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        size_t eq = pair.find('=');
        // Without an equals sign the whole pair is the name and the value is empty.
        fields.emplace_back(PercentDecode(pair.substr(0, eq)),
                            eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1)));
    }
    return fields;
}

// Port 0 lets the system choose a free port, so servers can run side by side. The acceptor listens
// once constructed, so clients can connect before the accept loop runs.
tcp::acceptor Listen(asio::io_context& ioc) {
    return tcp::acceptor(ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
}

asio::awaitable<void> ServeTls(ssl::context& tls, tcp::socket socket) {
    ssl::stream<tcp::socket> stream(std::move(socket), tls);
    beast::error_code ec;
    // The result is not looked at: either way the coroutine ends here and destroying the stream
    // closes the socket.
    co_await stream.async_handshake(ssl::stream_base::server, Token(ec));
}

// The echo route matches by prefix, so "/echo?x=1" works too; the others need the exact target,
// and anything else gets a 404 with an empty body.
http::response<http::string_body> Answer(const Request& request) {
    std::string_view target = request.target();
    http::response<http::string_body> response{http::status::ok, request.version()};
    response.keep_alive(request.keep_alive());
    response.set(http::field::content_type, "text/plain");
    if (target.starts_with("/echo")) {
        response.body() = request.body();
    } else if (target == "/status/500") {
        response.result(http::status::internal_server_error);
        response.set(http::field::content_type, "application/json");
        response.body() = R"({"success":false,"message":"server error"})";
    } else if (target == "/bench") {
        response.body() = "ok";
    } else {
        response.result(http::status::not_found);
    }
    // Has to follow the last change to the body, as it sets the length by which a client on a
    // kept-alive connection finds the end of the answer.
    response.prepare_payload();
    return response;
}

// Reads and discards whatever the client sends; only an error or the end of the stream, which also
// arrives in ec, ends the wait.
asio::awaitable<void> WaitForHangUp(beast::tcp_stream& stream) {
    char scratch[256];
    for (;;) {
        beast::error_code ec;
        co_await stream.async_read_some(asio::buffer(scratch), Token(ec));
        if (ec) co_return;
    }
}

asio::awaitable<void> SendEndlessBody(SessionRecord& record, beast::tcp_stream& stream) {
    beast::error_code ec;
    std::string_view head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    co_await asio::async_write(stream, asio::buffer(head), Token(ec));
    // The chunk size line is in hex: 10000 stands for the 0x10000 = 65536 spaces that follow.
    const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
    // Stops at 64 MiB, which is 1024 chunks, in case the client never hangs up. The count is in
    // the shared record, so all requests to this route draw on the same limit.
    while (!ec && record.endlessBytes < (64 << 20)) {
        co_await asio::async_write(stream, asio::buffer(chunk), Token(ec));
        if (!ec) record.endlessBytes += 0x10000;
    }
    // The closing empty chunk is never sent, so for the client the body stays unfinished until it
    // hangs up.
    if (!ec) co_await WaitForHangUp(stream);
}

asio::awaitable<void> ServeHttp(SessionRecord& record, beast::tcp_stream stream) {
    // Lives outside the loop because a read may already have taken in bytes of the next request;
    // the request itself must be fresh for each read.
    beast::flat_buffer buffer;
    for (;;) {
        Request request;
        beast::error_code ec;
        co_await http::async_read(stream, buffer, request, Token(ec));
        if (ec) co_return;
        std::string_view target = request.target();
        // Held before the upgrade check, so a WebSocket handshake can be left unanswered too.
        if (target == "/hold") {
            // Recorded before the counter goes up, so a test that sees the held count finds the
            // request in the list.
            record.Record(request);
            ++record.held;
            co_await WaitForHangUp(stream);
            ++record.hungUp;
            co_return;
        }
        if (target == "/endless") {
            co_await SendEndlessBody(record, stream);
            co_return;
        }
        if (beast::websocket::is_upgrade(request)) {
            // The stream moves to the WebSocket session, so this loop cannot go on with it.
            co_await ServeWebSocket(record, std::move(stream), std::move(request));
            co_return;
        }
        // Recorded before the answer is written, so a client that has its answer finds the request
        // in Requests(). The /bench requests stay out, so a long run of them does not grow the
        // list.
        if (target != "/bench") record.Record(request);
        http::response<http::string_body> response = Answer(request);
        co_await http::async_write(stream, response, Token(ec));
        if (ec || !request.keep_alive()) co_return;
    }
}

}  // namespace

// Builds the entry without the lock and holds it only to append, as tests read the list from their
// own thread.
void SessionRecord::Record(const Request& request) {
    RecordedRequest entry;
    entry.method = std::string(request.method_string());
    entry.target = std::string(request.target());
    entry.body = request.body();
    // Done whatever the content type: a JSON body without & or = ends up as one field with the
    // text as its name.
    entry.fields = DecodeForm(entry.body);
    for (const auto& field : request) {
        std::string name(field.name_string());
        // Lower-case names let tests look a header up however the client spelled it. The cast
        // matters because tolower is undefined for negative values.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        entry.headers[name] = std::string(field.value());
    }
    std::lock_guard lock(mutex);
    requests.push_back(std::move(entry));
}

struct NetTestServer::Impl {
    Impl() {
        // The certificate must be in the context before the first TLS handshake. The accept loops
        // only start once the thread below runs the context.
        certificate.Use(tls);
        asio::co_spawn(ioc, Accept(plain, false), asio::detached);
        asio::co_spawn(ioc, Accept(secure, true), asio::detached);
        thread = std::thread([this] { ioc.run(); });
    }

    ~Impl() {
        // Stopping makes run() return even with sessions still waiting, such as held requests. The
        // join must follow before any member is destroyed, since the thread uses them.
        ioc.stop();
        thread.join();
    }

    // Each connection gets a coroutine of its own, so a held one does not keep others from being
    // accepted. Connections to both ports count.
    asio::awaitable<void> Accept(tcp::acceptor& acceptor, bool useTls) {
        for (;;) {
            beast::error_code ec;
            tcp::socket socket = co_await acceptor.async_accept(Token(ec));
            if (ec) co_return;
            ++record.connections;
            socket.set_option(tcp::no_delay(true), ec);
            if (useTls)
                asio::co_spawn(ioc, ServeTls(tls, std::move(socket)), asio::detached);
            else
                asio::co_spawn(ioc, ServeHttp(record, beast::tcp_stream(std::move(socket))), asio::detached);
        }
    }

    // Sessions keep a reference to this record, and the counters and the list cover all
    // connections of the server.
    SessionRecord record;
    SelfSignedCertificate certificate;
    ssl::context tls{ssl::context::tls_server};
    // Declared after everything the connections use, so it is destroyed (with them) first.
    asio::io_context ioc{1};
    // The acceptors need the context above, so they come after it and are closed before it goes.
    tcp::acceptor plain = Listen(ioc);
    tcp::acceptor secure = Listen(ioc);
    std::thread thread;
};

NetTestServer::NetTestServer() : impl_(std::make_unique<Impl>()) {}

NetTestServer::~NetTestServer() = default;

unsigned short NetTestServer::Port() const {
    // Asks the socket for its port, since 0 was requested and the system chose the number.
    return impl_->plain.local_endpoint().port();
}

unsigned short NetTestServer::TlsPort() const {
    return impl_->secure.local_endpoint().port();
}

std::vector<RecordedRequest> NetTestServer::Requests() const {
    std::lock_guard lock(impl_->record.mutex);
    // The copy is finished before the lock is released, so the caller's list no longer changes.
    return impl_->record.requests;
}

int NetTestServer::HeldRequests() const {
    return impl_->record.held;
}

int NetTestServer::HeldRequestsHungUp() const {
    return impl_->record.hungUp;
}

int NetTestServer::PongsReceived() const {
    return impl_->record.pongs;
}

int NetTestServer::ConnectionsAccepted() const {
    return impl_->record.connections;
}

long long NetTestServer::EndlessBytesSent() const {
    return impl_->record.endlessBytes;
}

// Lets the system pick a port and closes it again on return, so a connection to it is refused as
// long as nothing else starts to listen there.
unsigned short ClosedPort() {
    asio::io_context ioc;
    tcp::acceptor probe = Listen(ioc);
    return probe.local_endpoint().port();
}

}  // namespace nettest
