/*
 * Sends real requests to a NetTestServer on the local machine and checks both the result the
 * client reports and what the server recorded. Send only starts a transfer; the tests then call
 * Poll until the handle is done, and callbacks run from there. Timeouts are measured on a stepped
 * clock that the tests advance by hand, so they need no real waiting. The handle owns the
 * transfer: dropping it aborts the request, and destroying the client finishes the handle without
 * an answer. The TLS tests change a trust setting shared by the whole process and set it again
 * before they end.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/net/TlsTrust.h"
#include "tests/nettest/NetTestServer.h"
#include "tests/nettest/PollUntil.h"
#include "tests/nettest/TlsFront.h"

using namespace platform;
using nettest::PollUntil;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // Keeps the handle in a local variable until the request is done, since dropping it would
    // abort the transfer. The client is polled between checks because nothing completes without
    // Poll.
    HttpResult Run(HttpRequest request) {
        HttpRequestHandle handle = client.Send(std::move(request));
        EXPECT_TRUE(PollUntil([&] { return handle.Done(); }, [&] { client.Poll(); }));
        return handle.Result();
    }

    // Returns once the server has the request and is sitting on it. The count is a running total,
    // so this works for the first held request of a test.
    bool WaitForHeldRequest() {
        return PollUntil([&] { return server.HeldRequests() == 1; }, [&] { client.Poll(); });
    }

    // Destroyed in reverse order: the client goes first, while the clock it was given and the
    // server still exist.
    nettest::NetTestServer server;
    FrameClock clock{FrameClock::Mode::Stepped};
    HttpClient client{clock};
};

TEST_F(HttpClientTest, FormFieldsArriveInOrderAndPercentEncoded) {
    // Each field tests one encoding rule: a space becomes %20 and not '+', separators are escaped
    // in values and in names, an empty value keeps its "=", and é is encoded as its two UTF-8
    // bytes while '~' stays as it is.
    std::vector<FormField> form = {
        {"user", "a b"}, {"password", "x&y=z"}, {"a=b&c", "1"}, {"empty", ""}, {"text", "é+%~"}};
    std::optional<HttpResult> fromCallback;
    HttpRequestHandle handle = client.Send({HttpMethod::PostForm, server.HttpUrl("/echo"), form, {}, 5},
                                           [&](const HttpResult& result) { fromCallback = result; });
    EXPECT_FALSE(fromCallback) << "the callback runs from Poll, not from Send";
    ASSERT_TRUE(PollUntil([&] { return handle.Done(); }, [&] { client.Poll(); }));

    ASSERT_EQ(server.Requests().size(), 1u);
    // Requests returns a copy of the list, so the record is copied out before that temporary is
    // gone.
    nettest::RecordedRequest received = server.Requests()[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(received.body, "user=a%20b&password=x%26y%3Dz&a%3Db%26c=1&empty=&text=%C3%A9%2B%25~");
    ASSERT_EQ(received.fields.size(), form.size());
    for (size_t i = 0; i < form.size(); ++i) {
        EXPECT_EQ(received.fields[i].first, form[i].name);
        EXPECT_EQ(received.fields[i].second, form[i].value);
    }
    ASSERT_TRUE(fromCallback);
    EXPECT_TRUE(fromCallback->Succeeded());
    EXPECT_EQ(fromCallback->status, 200);
    EXPECT_EQ(fromCallback->body, received.body);
    EXPECT_TRUE(fromCallback->error.empty());
}

TEST_F(HttpClientTest, HeaderIsSentOnlyWhenAsked) {
    struct Case {
        HttpMethod method;
        std::optional<HttpHeader> header;
    };
    // The cases with a header come first, so a header left behind on the shared client would show
    // up in the last two.
    for (const Case& c : {Case{HttpMethod::PostForm, HttpHeader{"room_auth", "Bearer key-1"}},
                          Case{HttpMethod::Get, HttpHeader{"room_auth", "Bearer key-2"}},
                          Case{HttpMethod::PostForm, std::nullopt}, Case{HttpMethod::Get, std::nullopt}}) {
        // The server keeps its records over the whole loop, so each case is measured against the
        // count before it.
        size_t before = server.Requests().size();
        HttpResult result = Run({c.method, server.HttpUrl("/echo?n=1"), {}, c.header, 5});
        EXPECT_TRUE(result.Succeeded()) << result.error;
        ASSERT_EQ(server.Requests().size(), before + 1);
        nettest::RecordedRequest received = server.Requests().back();
        EXPECT_EQ(received.method, c.method == HttpMethod::Get ? "GET" : "POST");
        EXPECT_EQ(received.target, "/echo?n=1");
        if (c.header)
            EXPECT_EQ(received.headers["room_auth"], c.header->value);
        else
            EXPECT_EQ(received.headers.count("room_auth"), 0u);
    }
}

TEST_F(HttpClientTest, ErrorStatusIsAFailureThatKeepsTheBody) {
    HttpResult result = Run({HttpMethod::PostForm, server.HttpUrl("/status/500"), {{"a", "1"}}, {}, 5});
    // completed says that a whole answer arrived, whatever its status. Succeeded also looks at the
    // status, so a 500 is completed, not succeeded, and carries an error text beside its body.
    EXPECT_TRUE(result.completed);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.status, 500);
    EXPECT_EQ(result.body, R"({"success":false,"message":"server error"})");
    EXPECT_FALSE(result.error.empty());
}

TEST_F(HttpClientTest, AnEndlessBodyEndsAtTheCapAsOneFailureLoggedOnce) {
    LogCapture log;
    HttpRequest request{HttpMethod::Get, server.HttpUrl("/endless"), {}, {}, 5};
    // 256 * 1024 = 262144, the number expected in the error text below.
    request.maxBodyBytes = 256 * 1024;
    HttpResult result = Run(request);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_FALSE(result.timedOut);
    EXPECT_NE(result.error.find("larger than 262144 bytes"), std::string::npos) << result.error;
    EXPECT_TRUE(result.body.empty()) << "nothing of an oversized answer is kept";
    EXPECT_EQ(log.Count("is larger than"), 1u);
    // The connection is dropped, not drained: the server stops within its socket buffers.
    long long sent = server.EndlessBytesSent();
    // A server that was still being read would go on sending during this pause. The margin of 1 <<
    // 20 bytes equals 16 of its 65536-byte chunks and allows for data already on its way into the
    // socket buffers.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(server.EndlessBytesSent() - sent, 1 << 20);
    EXPECT_EQ(HttpRequest{}.maxBodyBytes, HttpRequest::kDefaultMaxBodyBytes);
}

TEST_F(HttpClientTest, DelayedAnswerTimesOutOnTheSteppedClock) {
    bool called = false;
    HttpRequestHandle handle = client.Send({HttpMethod::PostForm, server.HttpUrl("/hold"), {}, {}, 5},
                                           [&](const HttpResult&) { called = true; });
    ASSERT_TRUE(WaitForHeldRequest());
    // The time spent waiting for the server does not count, as only Advance moves this clock. At
    // 4.9 of 5 seconds the request is still open; at 5.0 it ends, so reaching the limit is enough.
    clock.Advance(4.9);
    client.Poll();
    EXPECT_FALSE(handle.Done());
    clock.Advance(0.1);
    client.Poll();
    ASSERT_TRUE(handle.Done());
    EXPECT_TRUE(called);
    EXPECT_TRUE(handle.Result().timedOut);
    EXPECT_FALSE(handle.Result().completed);
    EXPECT_FALSE(handle.Result().error.empty());
    // The poll function is empty on purpose: the Poll that noticed the timeout has closed the
    // connection, and no further call is needed.
    EXPECT_TRUE(PollUntil([&] { return server.HeldRequestsHungUp() == 1; }, [] {}))
        << "a timed-out transfer is aborted, not left open";
}

TEST_F(HttpClientTest, DroppingTheHandleAbortsTheTransfer) {
    bool called = false;
    // The unique_ptr lets the handle be destroyed in the middle of the test, while the request is
    // held.
    auto handle = std::make_unique<HttpRequestHandle>(client.Send(
        {HttpMethod::Get, server.HttpUrl("/hold"), {}, {}, 5}, [&](const HttpResult&) { called = true; }));
    ASSERT_TRUE(WaitForHeldRequest());
    handle.reset();
    // The request is gone from the client as soon as the handle is, before another Poll.
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_TRUE(PollUntil([&] { return server.HeldRequestsHungUp() == 1; }, [&] { client.Poll(); }));
    // Going past the 5-second limit shows that the dropped request does not come back as a timeout
    // either.
    clock.Advance(10);
    client.Poll();
    EXPECT_FALSE(called);
}

// Does not use the fixture, because the client must be destroyed while the handle, the clock and
// the server live on.
TEST(HttpClient, HandlesOutliveTheClient) {
    nettest::NetTestServer server;
    FrameClock clock(FrameClock::Mode::Stepped);
    HttpRequestHandle handle;
    {
        HttpClient client(clock);
        handle = client.Send({HttpMethod::Get, server.HttpUrl("/hold"), {}, {}, 5});
        ASSERT_TRUE(PollUntil([&] { return server.HeldRequests() == 1; }, [&] { client.Poll(); }));
    }
    // The client's destructor settles the open request, so a caller that waits for Done does not
    // wait forever.
    EXPECT_TRUE(handle.Done());
    EXPECT_FALSE(handle.Result().completed);
    EXPECT_TRUE(PollUntil([&] { return server.HeldRequestsHungUp() == 1; }, [] {}));
}

TEST_F(HttpClientTest, RefusedConnectionIsAnErrorWithItsText) {
    unsigned short closedPort = nettest::ClosedPort();
    HttpResult result =
        Run({HttpMethod::Get, "http://127.0.0.1:" + std::to_string(closedPort) + "/", {}, {}, 5});
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.Succeeded());
    // Leaving out the first letter matches both "Connect" and "connect".
    EXPECT_NE(result.error.find("onnect"), std::string::npos) << result.error;
}

TEST_F(HttpClientTest, UnsafeRequestsFailWithoutBeingSent) {
    struct Case {
        std::string url;
        std::optional<HttpHeader> header;
    };
    // A line break in a value would start a second header line, and a name with a space or colon,
    // or with no characters, is not a valid header name. The last case has a scheme other than
    // HTTP.
    for (const Case& c : {Case{server.HttpUrl("/echo"), HttpHeader{"room_auth", "Bearer k\r\nX-Extra: 1"}},
                          Case{server.HttpUrl("/echo"), HttpHeader{"room auth:", "Bearer k"}},
                          Case{server.HttpUrl("/echo"), HttpHeader{"", "Bearer k"}},
                          Case{"file:///etc/hostname", std::nullopt}}) {
        // A new capture per case ties a leaked header value to the request that logged it.
        LogCapture log;
        HttpResult result = Run({HttpMethod::PostForm, c.url, {{"a", "1"}}, c.header, 5});
        EXPECT_FALSE(result.completed) << c.url;
        EXPECT_TRUE(result.body.empty());
        EXPECT_FALSE(result.error.empty());
        EXPECT_FALSE(log.Contains("Bearer k")) << "a header value may be a session key";
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, ServerCertificateIsVerified) {
    // The certificate is signed by the server itself and is not in any trust store, so the
    // handshake fails before a request can be recorded.
    HttpResult result = Run({HttpMethod::Get, server.HttpsUrl("/echo"), {}, {}, 5});
    EXPECT_FALSE(result.completed);
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << result.error;
    EXPECT_TRUE(server.Requests().empty());
}

// A client of its own per trust: a connection verified under one setting is not reused under another.
TEST_F(HttpClientTest, HttpsSucceedsOnlyWithTheServersCertificateTrusted) {
    // Both fronts pass traffic on to the same server, but each has its own certificate. `stranger`
    // is there only for its file: trusting some other certificate must not open the way to
    // `front`.
    nettest::TlsFront front(server.Port());
    nettest::TlsFront stranger(server.Port());
    struct Case {
        std::filesystem::path trusted;
        bool through;
    };
    for (const Case& c :
         {Case{front.CertificateFile(), true}, Case{stranger.CertificateFile(), false}, Case{{}, false}}) {
        // The trust file is chosen before the client is created and the request sent.
        TlsTrust::UseFile(c.trusted.string());
        HttpClient own(clock);
        HttpRequestHandle handle =
            own.Send({HttpMethod::PostForm, front.HttpsUrl("/echo"), {{"over", "tls"}}, {}, 5});
        ASSERT_TRUE(PollUntil([&] { return handle.Done(); }, [&] { own.Poll(); }));
        const HttpResult& result = handle.Result();
        EXPECT_EQ(result.Succeeded(), c.through) << c.trusted << ": " << result.error;
        EXPECT_EQ(result.body, c.through ? "over=tls" : "") << c.trusted;
        if (!c.through) {
            EXPECT_NE(result.error.find("certificate"), std::string::npos) << result.error;
        }
    }
    TlsTrust::UseFile({});
    // Three requests were tried, and one of them reached the server behind the front.
    EXPECT_EQ(server.Requests().size(), 1u) << "only the trusted connection got past the handshake";
}

TEST_F(HttpClientTest, AnUnreadableTrustFileFailsTheRequest) {
    nettest::TlsFront front(server.Port());
    LogCapture log;
    TlsTrust::UseFile("/nonexistent/certificates.pem");
    HttpResult result = Run({HttpMethod::Get, front.HttpsUrl("/echo"), {}, {}, 5});
    // The setting is static and would otherwise carry over to later tests in the same process.
    TlsTrust::UseFile({});
    // An unreadable file makes the request fail instead of falling back to some other set of
    // certificates.
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
