// Cost of the network layer against the bare libraries, on loopback to the net tests' server:
// a form post through HttpClient polled as fast as a frame loop goes vs one blocking curl easy transfer,
// and a WebSocket text round trip through WebSocketClient vs a blocking Beast client. Both sides of a
// pair keep their connection open between iterations. Compare the medians of each pair.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/core/FrameClock.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpEncoding.h"
#include "platform/net/WebSocketClient.h"
#include "tests/nettest/NetTestServer.h"

using namespace platform;

namespace {

nettest::NetTestServer& Server() {
    static nettest::NetTestServer server;
    return server;
}

const std::vector<FormField> kForm = {
    {"game_code", "G-14"}, {"action", "gameload"}, {"player_id", "100042"}, {"note", "a b&c=d"}};
const HttpHeader kHeader = {"room_auth", "Bearer 0f3c9a7e5b1d4c2a"};
const std::string kFrame =
    R"({"messsage":"bet","game_key":"0f3c9a7e5b1d4c2a","player_id":100042,"bets":[0,5,0,10,0,0,25,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,50,0]})";

// How many connections a run opened: 1 when every iteration reused the first.
class ConnectionCount {
public:
    explicit ConnectionCount(benchmark::State& state)
        : state_(state), before_(Server().ConnectionsAccepted()) {}
    ~ConnectionCount() { state_.counters["connections"] = Server().ConnectionsAccepted() - before_; }

private:
    benchmark::State& state_;
    int before_;
};

size_t Discard(char*, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(size * count, ' ');
    return size * count;
}

void FormPostHttpClient(benchmark::State& state) {
    ConnectionCount connections(state);
    FrameClock clock(FrameClock::Mode::Real);
    HttpClient client(clock);
    HttpRequest request{HttpMethod::PostForm, Server().HttpUrl("/bench"), kForm, kHeader, 5};
    for (auto _ : state) {
        HttpRequestHandle handle = client.Send(request);
        while (!handle.Done()) {
            clock.BeginFrame();
            client.Poll();
        }
        if (!handle.Result().Succeeded()) state.SkipWithError(handle.Result().error.c_str());
    }
}

void FormPostBareCurl(benchmark::State& state) {
    ConnectionCount connections(state);
    CURL* easy = curl_easy_init();
    std::string url = Server().HttpUrl("/bench");
    std::string form = EncodeForm(kForm);
    std::string body;
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    headers = curl_slist_append(headers, (kHeader.name + ": " + kHeader.value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        body.clear();
        CURLcode code = curl_easy_perform(easy);
        if (code != CURLE_OK) state.SkipWithError(curl_easy_strerror(code));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}

void WebSocketRoundTripClient(benchmark::State& state) {
    ConnectionCount connections(state);
    FrameClock clock(FrameClock::Mode::Real);
    WebSocketClient client(clock);
    bool opened = false;
    bool answered = false;
    client.SetHandlers({[&] { opened = true; }, [&](const std::vector<std::uint8_t>&) { answered = true; },
                        [&](const std::string& error) { state.SkipWithError(error.c_str()); }, nullptr});
    client.Connect(Server().WsUrl("/ws"));
    while (!opened && client.State() != WebSocketState::Closed) client.DispatchEvents();
    for (auto _ : state) {
        answered = false;
        client.SendText(kFrame);
        while (!answered && client.State() == WebSocketState::Open) {
            clock.BeginFrame();
            client.DispatchEvents();
        }
    }
}

void WebSocketRoundTripBareBeast(benchmark::State& state) {
    ConnectionCount connections(state);
    namespace asio = boost::asio;
    using tcp = asio::ip::tcp;
    asio::io_context ioc;
    boost::beast::websocket::stream<tcp::socket> ws(ioc);
    ws.next_layer().connect({asio::ip::make_address("127.0.0.1"), Server().Port()});
    ws.next_layer().set_option(tcp::no_delay(true));
    ws.handshake("127.0.0.1:" + std::to_string(Server().Port()), "/ws");
    boost::beast::flat_buffer buffer;
    for (auto _ : state) {
        ws.text(true);
        ws.write(asio::buffer(kFrame));
        buffer.clear();
        ws.read(buffer);
    }
    ws.close(boost::beast::websocket::close_code::normal);
}

}  // namespace

BENCHMARK(FormPostHttpClient)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(FormPostBareCurl)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(WebSocketRoundTripClient)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(WebSocketRoundTripBareBeast)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
