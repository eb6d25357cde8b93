// Cost of the network layer against the bare libraries, on loopback to the net tests' server. Each pair
// does the same work on both sides: a form post through HttpClient vs the same transfer on a bare curl
// multi handle (a new easy handle per post on a multi that keeps the connection, both polled in the same
// loop), and a WebSocket text round trip through WebSocketClient (its I/O thread, events picked up by a
// polling main thread) vs a bare Beast client on an I/O thread of its own (asleep in the kernel between
// round trips, as the client's is) with the same polling main thread. Both sides keep their connection open
// between iterations. Wall time and the process's CPU time (I/O threads and the in-process server included)
// are reported; compare the medians of each pair. Every repetition makes a fixed number of posts or round
// trips, so one side of a pair run alone as a whole process does the same work as the other (e.g.
// --benchmark_filter='^WebSocketRoundTripClient/').
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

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
    CURLM* multi = curl_multi_init();
    std::string url = Server().HttpUrl("/bench");
    std::string body;
    std::string header = kHeader.name + ": " + kHeader.value;
    for (auto _ : state) {
        // As HttpClient does per request: a new easy handle, its form encoded, its header list.
        CURL* easy = curl_easy_init();
        std::string form = EncodeForm(kForm);
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        body.clear();
        curl_multi_add_handle(multi, easy);
        CURLcode code = CURLE_OK;
        for (bool done = false; !done;) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
                if (msg->msg == CURLMSG_DONE) {
                    code = msg->data.result;
                    done = true;
                }
        }
        if (code != CURLE_OK) state.SkipWithError(curl_easy_strerror(code));
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    curl_multi_cleanup(multi);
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
    // The round trip runs on an I/O thread; the main thread polls for its answer, as a frame loop does.
    // Between round trips the I/O thread sleeps in the kernel (a condition variable, which does not spin
    // first as an atomic wait does), as the client's I/O thread sleeps in its reactor.
    std::mutex mutex;
    std::condition_variable wake;
    int asked = 0;
    std::atomic<int> answered{0};
    std::thread io([&] {
        boost::beast::flat_buffer buffer;
        for (int done = 0;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return asked != done; });
                if (asked < 0) break;
            }
            ws.text(true);
            ws.write(asio::buffer(kFrame));
            buffer.clear();
            ws.read(buffer);
            answered.store(++done, std::memory_order_release);
        }
    });
    int sent = 0;
    auto ask = [&](int value) {
        {
            std::lock_guard lock(mutex);
            asked = value;
        }
        wake.notify_one();
    };
    for (auto _ : state) {
        ask(++sent);
        while (answered.load(std::memory_order_acquire) != sent) {
        }
    }
    ask(-1);
    io.join();
    ws.close(boost::beast::websocket::close_code::normal);
}

// The same bare Beast client written as the client's connection is: a standing asynchronous read, writes
// posted to the I/O thread, which sleeps in its reactor between round trips, and the same idle bound with
// keep-alive pings (its timer is re-armed per frame read). The pair against it prices the client's own
// layer; the pair against the blocking one above also prices the asynchronous design and the idle bound.
void WebSocketRoundTripBareBeastAsync(benchmark::State& state) {
    ConnectionCount connections(state);
    namespace asio = boost::asio;
    namespace beast = boost::beast;
    namespace websocket = beast::websocket;
    using tcp = asio::ip::tcp;
    asio::io_context ioc;
    websocket::stream<beast::tcp_stream> ws(ioc);
    beast::get_lowest_layer(ws).socket().connect({asio::ip::make_address("127.0.0.1"), Server().Port()});
    beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true));
    ws.handshake("127.0.0.1:" + std::to_string(Server().Port()), "/ws");
    websocket::stream_base::timeout bounds{};
    bounds.handshake_timeout = websocket::stream_base::none();
    bounds.idle_timeout = std::chrono::seconds(WebSocketClient::kIdleSeconds);
    bounds.keep_alive_pings = true;
    ws.set_option(bounds);

    beast::flat_buffer buffer;
    std::atomic<int> answered{0};
    int done = 0;  // the I/O thread's own count
    std::function<void()> read = [&] {
        ws.async_read(buffer, [&](beast::error_code ec, size_t) {
            if (ec) return;
            buffer.clear();
            answered.store(++done, std::memory_order_release);
            read();
        });
    };
    asio::post(ioc, read);
    auto work = asio::make_work_guard(ioc);
    std::thread io([&] { ioc.run(); });
    int sent = 0;
    for (auto _ : state) {
        ++sent;
        asio::post(ioc, [&] {
            ws.text(true);
            ws.async_write(asio::buffer(kFrame), [&](beast::error_code ec, size_t) {
                if (ec) state.SkipWithError(ec.message().c_str());
            });
        });
        while (answered.load(std::memory_order_acquire) != sent) {
        }
    }
    asio::post(
        ioc, [&] { ws.async_close(websocket::close_code::normal, [&](beast::error_code) { ioc.stop(); }); });
    io.join();
}

}  // namespace

constexpr int kPosts = 1500;
constexpr int kRoundTrips = 2000;

BENCHMARK(FormPostHttpClient)
    ->Iterations(kPosts)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(FormPostBareCurl)
    ->Iterations(kPosts)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(WebSocketRoundTripClient)
    ->Iterations(kRoundTrips)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(WebSocketRoundTripBareBeast)
    ->Iterations(kRoundTrips)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(WebSocketRoundTripBareBeastAsync)
    ->Iterations(kRoundTrips)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
