// A small HTTP and WebSocket server on 127.0.0.1 for the net tests and benchmarks, on an I/O thread of
// its own: a plain port, and a TLS port that shows a certificate made at start, trusted by no one, and hangs
// up after the TLS handshake. It records the requests it gets and has a few routes that misbehave on
// purpose. Beast stays in the server's sources.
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

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nettest {

struct RecordedRequest {
    std::string method;
    std::string target;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;  // the decoded form, in order
    std::map<std::string, std::string> headers;               // names in lower case
};

class NetTestServer {
public:
    NetTestServer();
    ~NetTestServer();
    NetTestServer(const NetTestServer&) = delete;
    NetTestServer& operator=(const NetTestServer&) = delete;

    unsigned short Port() const;
    unsigned short TlsPort() const;
    std::string HttpUrl(std::string_view target) const { return Url("http", Port(), target); }
    std::string HttpsUrl(std::string_view target) const { return Url("https", TlsPort(), target); }
    std::string WsUrl(std::string_view target) const { return Url("ws", Port(), target); }
    std::string WssUrl(std::string_view target) const { return Url("wss", TlsPort(), target); }

    std::vector<RecordedRequest> Requests() const;
    int HeldRequests() const;
    int HeldRequestsHungUp() const;
    int PongsReceived() const;
    int ConnectionsAccepted() const;
    // Body bytes /endless has sent so far.
    long long EndlessBytesSent() const;

    struct Impl;

private:
    static std::string Url(std::string_view scheme, unsigned short port, std::string_view target) {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + std::string(target);
    }

    std::unique_ptr<Impl> impl_;
};

// A port on 127.0.0.1 that was free a moment ago and that nothing listens on.
unsigned short ClosedPort();

}  // namespace nettest
