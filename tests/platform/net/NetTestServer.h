// A small HTTP and WebSocket server on 127.0.0.1 for the net tests and benchmarks, on an I/O thread of
// its own: a plain port and a TLS port (a certificate made at start, trusted by no one). It records the
// requests it gets and has a few routes that misbehave on purpose. Header-only so bench/ can use it too.
//   HTTP  /echo...      answers 200 with the request body          (recorded)
//         /status/500   answers 500 with a JSON body               (recorded)
//         /hold         never answers, also a WebSocket handshake; notes when the client hangs up
//         /bench        answers 200 "ok"                           (not recorded)
//         /endless      answers 200 with a chunked body that does not end: 64 MiB (a bound, so a client
//                       without a cap fails a test instead of the machine), then it holds the connection
//   WS    /ws           echoes; "close N" closes with N, "big N" sends N bytes, "fragmented" sends "abcd"
//                       in three frames, "ping" pings (pongs are counted)
//         /ws/silent    accepts, then never reads again, so a close is never answered
//         /ws/invalid   accepts, sends a frame with reserved bits set, then goes quiet like /ws/silent
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nettest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct RecordedRequest {
    std::string method;
    std::string target;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;  // the decoded form, in order
    // A header sent twice keeps its last value, because Record overwrites the entry.
    std::map<std::string, std::string> headers;               // names in lower case
};

// Decodes form text: '+' becomes a space and %XX one byte. A '%' without two hex digits after it,
// such as in "5%" or "%2", is copied as it stands.
inline std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) &&
                   std::isxdigit(text[i + 2])) {
            // For "%26" the digits "26" are read as hex, 38, which is '&'. The extra step of 2 and
            // the loop's own step pass over all three characters.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits at '&' and '=' before decoding, so encoded separators stay inside names and values:
// "a%3Db%26c=1" gives the name "a=b&c" and the value "1". An empty body gives no fields.
inline std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        std::string_view pair = body.substr(0, body.find('&'));
        // The extra 1 drops the '&'. The last pair has none, and without the min the view would be
        // moved past its end, which is undefined.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        size_t eq = pair.find('=');
        // Without a '=', find gives npos, so the whole pair becomes the name and the value is
        // empty.
        fields.emplace_back(PercentDecode(pair.substr(0, eq)),
                            eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1)));
    }
    return fields;
}

// A key and certificate for 127.0.0.1, made fresh so no key is kept anywhere; signed by itself.
inline void UseSelfSignedCertificate(ssl::context& context) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The offsets are in seconds from now: valid from a minute ago, which absorbs small clock
    // differences, until an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Signing comes after all the fields are set, because the signature covers them; a later
    // change would make it invalid.
    X509_sign(cert, key, EVP_sha256());
    SSL_CTX_use_certificate(context.native_handle(), cert);
    SSL_CTX_use_PrivateKey(context.native_handle(), key);
    // The context holds references of its own to both objects, so these calls release only the
    // local ones.
    X509_free(cert);
    EVP_PKEY_free(key);
}

// One I/O thread runs all connections as coroutines, so they never run at the same time as each
// other. The test's thread only reads: counters through atomics, and the request list as a copy
// made under the mutex.
class NetTestServer {
public:
    NetTestServer() {
        // The certificate is in place before the thread starts, so no handshake can run without
        // it. The accept loops are also spawned first, because run returns at once when the
        // io_context has no work.
        UseSelfSignedCertificate(tls_);
        asio::co_spawn(ioc_, Accept(plain_, false), asio::detached);
        asio::co_spawn(ioc_, Accept(secure_, true), asio::detached);
        thread_ = std::thread([this] { ioc_.run(); });
    }

    ~NetTestServer() {
        // stop makes run return even though connections are still waiting. After the join nothing
        // runs any more, and the suspended coroutines are destroyed together with ioc_.
        ioc_.stop();
        thread_.join();
    }

    NetTestServer(const NetTestServer&) = delete;
    NetTestServer& operator=(const NetTestServer&) = delete;

    unsigned short Port() const { return plain_.local_endpoint().port(); }
    unsigned short TlsPort() const { return secure_.local_endpoint().port(); }
    std::string HttpUrl(std::string_view target) const { return Url("http", Port(), target); }
    std::string HttpsUrl(std::string_view target) const { return Url("https", TlsPort(), target); }
    std::string WsUrl(std::string_view target) const { return Url("ws", Port(), target); }
    std::string WssUrl(std::string_view target) const { return Url("wss", TlsPort(), target); }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // These counters only go up: a held request that has hung up still counts here as well as in
    // HeldRequestsHungUp.
    int HeldRequests() const { return held_; }
    int HeldRequestsHungUp() const { return hungUp_; }
    int PongsReceived() const { return pongs_; }
    int ConnectionsAccepted() const { return connections_; }
    // Body bytes /endless has sent so far.
    long long EndlessBytesSent() const { return endlessBytes_; }

private:
    // The target must bring its own leading slash.
    static std::string Url(std::string_view scheme, unsigned short port, std::string_view target) {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + std::string(target);
    }

    static tcp::acceptor Listen(asio::io_context& ioc) {
        // Port 0 lets the system choose a free port, so several servers can run side by side; Port
        // and TlsPort read back the choice.
        return tcp::acceptor(ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    }

    asio::awaitable<void> Accept(tcp::acceptor& acceptor, bool tls) {
        for (;;) {
            beast::error_code ec;
            // redirect_error stores a failure in ec instead of throwing, so an error ends the loop
            // quietly. The other coroutines here use it in the same way.
            tcp::socket socket =
                co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
            if (ec) co_return;
            ++connections_;
            socket.set_option(tcp::no_delay(true), ec);
            // Each connection gets a coroutine of its own, so a held or silent one does not keep
            // others from being accepted.
            if (tls)
                asio::co_spawn(ioc_, ServeTls(std::move(socket)), asio::detached);
            else
                asio::co_spawn(ioc_, ServeHttp(beast::tcp_stream(std::move(socket))), asio::detached);
        }
    }

    asio::awaitable<void> ServeTls(tcp::socket socket) {
        beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), tls_);
        beast::error_code ec;
        co_await stream.async_handshake(ssl::stream_base::server,
                                        asio::redirect_error(asio::use_awaitable, ec));
        // A client that rejects the certificate fails the handshake, and the connection ends with
        // nothing recorded.
        if (!ec) co_await ServeHttp(std::move(stream));
    }

    template <class Stream>
    asio::awaitable<void> ServeHttp(Stream stream) {
        // Lives outside the loop because one read may already bring in the start of the next
        // request on the same connection.
        beast::flat_buffer buffer;
        for (;;) {
            http::request<http::string_body> request;
            beast::error_code ec;
            co_await http::async_read(stream, buffer, request, asio::redirect_error(asio::use_awaitable, ec));
            if (ec) co_return;
            std::string_view target = request.target();
            // Held before the upgrade check, so a WebSocket handshake can be left unanswered too.
            if (target == "/hold") {
                // Recorded before the counter rises, so a test that sees HeldRequests change will
                // also find the request in Requests.
                Record(request);
                ++held_;
                co_await WaitForHangUp(stream);
                ++hungUp_;
                co_return;
            }
            if (target == "/endless") {
                co_await SendEndlessBody(stream);
                co_return;
            }
            if (websocket::is_upgrade(request)) {
                // The stream and the request are moved away, so this loop cannot go on and returns
                // right after.
                co_await ServeWebSocket(std::move(stream), std::move(request));
                co_return;
            }
            if (target != "/bench") Record(request);
            http::response<http::string_body> response = Answer(request);
            co_await http::async_write(stream, response, asio::redirect_error(asio::use_awaitable, ec));
            // Returning destroys the stream and so closes the connection. Otherwise the loop waits
            // for the next request on it.
            if (ec || !request.keep_alive()) co_return;
        }
    }

    static http::response<http::string_body> Answer(const http::request<http::string_body>& request) {
        std::string_view target = request.target();
        http::response<http::string_body> response{http::status::ok, request.version()};
        response.keep_alive(request.keep_alive());
        response.set(http::field::content_type, "text/plain");
        // A prefix match, so a query as in "/echo?n=1" is accepted; the other routes need the
        // exact target. Anything unknown gets a 404 with no body.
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
        // Sets the Content-Length from the body, so it has to come after the body is filled in.
        response.prepare_payload();
        return response;
    }

    template <class Stream>
    asio::awaitable<void> SendEndlessBody(Stream& stream) {
        beast::error_code ec;
        // The token refers to ec, so each write that uses it sets ec afresh, and a single check
        // after it is enough.
        auto token = asio::redirect_error(asio::use_awaitable, ec);
        std::string_view head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
            "Transfer-Encoding: chunked\r\n\r\n";
        co_await asio::async_write(stream, asio::buffer(head), token);
        // The chunk size line is in hex: 10000 is 0x10000 = 65536 bytes. The zero-length chunk
        // that would end the body is never sent.
        const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
        // 64 << 20 bytes is 1024 chunks. The counter belongs to the server and not to the
        // connection, so a second request continues from where the first one stopped.
        while (!ec && endlessBytes_ < (64 << 20)) {
            co_await asio::async_write(stream, asio::buffer(chunk), token);
            if (!ec) endlessBytes_ += 0x10000;
        }
        if (!ec) co_await WaitForHangUp(stream);
    }

    template <class Stream>
    static asio::awaitable<void> WaitForHangUp(Stream& stream) {
        // A closed connection is noticed only by reading from it, so this reads and throws away
        // whatever arrives until a read fails.
        char scratch[256];
        for (;;) {
            beast::error_code ec;
            co_await stream.async_read_some(asio::buffer(scratch),
                                            asio::redirect_error(asio::use_awaitable, ec));
            if (ec) co_return;
        }
    }

    template <class Stream>
    asio::awaitable<void> ServeWebSocket(Stream stream, http::request<http::string_body> request) {
        websocket::stream<Stream> ws(std::move(stream));
        // Beast calls this while a read is in progress, so a pong is counted during the async_read
        // of the main loop below.
        ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::pong) ++pongs_;
        });
        auto token = [](beast::error_code& ec) { return asio::redirect_error(asio::use_awaitable, ec); };
        beast::error_code ec;
        // ServeHttp has already read the handshake from the stream, so the request is handed over
        // here instead of being read again.
        co_await ws.async_accept(request, token(ec));
        if (ec) co_return;
        if (request.target() == "/ws/invalid") {
            const unsigned char reservedBitsSet[] = {0xF1, 0x00};
            // Written to the layer below, past the WebSocket framing, because ws itself would not
            // build such a frame.
            co_await asio::async_write(ws.next_layer(), asio::buffer(reservedBitsSet), token(ec));
        }
        if (request.target() == "/ws/silent" || request.target() == "/ws/invalid") {
            // Beast answers a close frame as part of reading, so waiting on a timer instead leaves
            // the client's close unanswered while the connection stays open.
            asio::steady_timer never(ws.get_executor(), std::chrono::hours(1));
            co_await never.async_wait(token(ec));
            co_return;
        }
        beast::flat_buffer buffer;
        for (;;) {
            co_await ws.async_read(buffer, token(ec));
            if (ec) co_return;
            std::string text = beast::buffers_to_string(buffer.data());
            // async_read appends to the buffer, so without this the next message would begin with
            // the old one.
            buffer.clear();
            ws.text(true);
            if (text.starts_with("close ")) {
                // Takes the digits after the six characters of "close ", so "close 4000" closes
                // with 4000. Text that is not a number makes stoi throw and ends the connection.
                auto code = static_cast<std::uint16_t>(std::stoi(text.substr(6)));
                co_await ws.async_close(websocket::close_reason(code), token(ec));
                co_return;
            } else if (text.starts_with("big ")) {
                std::string big(std::stoul(text.substr(4)), 'x');
                co_await ws.async_write(asio::buffer(big), token(ec));
            } else if (text == "fragmented") {
                // The first argument marks the last frame: "ab" and "c" are sent as unfinished
                // parts and "d" completes the message.
                co_await ws.async_write_some(false, asio::buffer(std::string_view("ab")), token(ec));
                if (!ec) co_await ws.async_write_some(false, asio::buffer(std::string_view("c")), token(ec));
                if (!ec) co_await ws.async_write_some(true, asio::buffer(std::string_view("d")), token(ec));
            } else if (text == "ping") {
                co_await ws.async_ping({}, token(ec));
            } else {
                co_await ws.async_write(asio::buffer(text), token(ec));
            }
            // Covers the write of whichever branch ran.
            if (ec) co_return;
        }
    }

    void Record(const http::request<http::string_body>& request) {
        RecordedRequest record;
        record.method = std::string(request.method_string());
        record.target = std::string(request.target());
        record.body = request.body();
        // Any body is decoded, form or not: plain text without separators shows up as one field
        // whose name is the text.
        record.fields = DecodeForm(record.body);
        for (const auto& field : request) {
            std::string name(field.name_string());
            // Header names are compared without regard to case, and lower case gives tests one
            // spelling to look up. The cast matters because tolower is undefined for negative
            // values.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            record.headers[name] = std::string(field.value());
        }
        // Only the append needs the lock; the record is built before taking it, so readers are
        // held up briefly.
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(record));
    }

    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::atomic<int> held_{0};
    std::atomic<int> hungUp_{0};
    std::atomic<int> pongs_{0};
    std::atomic<int> connections_{0};
    std::atomic<long long> endlessBytes_{0};
    ssl::context tls_{ssl::context::tls_server};
    // Declared after everything the connections use, so it is destroyed (with them) first.
    asio::io_context ioc_{1};
    // Both ports listen once the members are built, so a client may connect before the I/O thread
    // runs and simply waits to be accepted.
    tcp::acceptor plain_ = Listen(ioc_);
    tcp::acceptor secure_ = Listen(ioc_);
    std::thread thread_;
};

}  // namespace nettest
