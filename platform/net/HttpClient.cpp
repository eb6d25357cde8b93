// Runs requests on one curl multi handle: builds an easy handle per request, moves them on in Poll,
// turns finished ones into HttpResults and aborts those whose FrameClock time is up. The multi handle keeps
// its connection cache, so requests to the same server reuse a connection.
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/HttpEncoding.h"
#include "platform/net/TlsTrust.h"

namespace platform {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// "Name: value" adds a header; "Name;" is curl's way to send one with an empty value.
std::string HeaderLine(const HttpHeader& header) {
    return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

}  // namespace

struct HttpClient::Impl {
    struct Running {
        std::shared_ptr<HttpTransfer> transfer;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        size_t maxBody = 0;
        bool overCap = false;
        std::string url;
        std::string trustFile;  // certificates trusted besides the system's; empty: none
        char errorText[CURL_ERROR_SIZE] = {};
        double deadline = 0;  // 0: none
        // Set for a request refused before it was sent; finished at the next Poll.
        std::optional<HttpResult> refused;
    };

    FrameClock& clock;
    CURLM* multi = nullptr;
    std::unordered_map<HttpTransfer*, std::unique_ptr<Running>> running;

    // Returning less than was given makes curl end the transfer with a write error.
    static size_t AppendBody(char* data, size_t size, size_t count, void* userdata) {
        auto& run = *static_cast<Running*>(userdata);
        if (run.body.size() + size * count > run.maxBody) {
            if (!run.overCap)
                Log::Warning("HttpClient: the answer from " + run.url + " is larger than " +
                             std::to_string(run.maxBody) + " bytes; the transfer is ended");
            run.overCap = true;
            return 0;
        }
        run.body.append(data, size * count);
        return size * count;
    }

    // Runs as each TLS connection is set up, after curl has loaded the system's certificates.
    static CURLcode AddTrust(CURL*, void* sslContext, void* userdata) {
        const auto& run = *static_cast<Running*>(userdata);
        if (SSL_CTX_load_verify_file(static_cast<SSL_CTX*>(sslContext), run.trustFile.c_str()) == 1)
            return CURLE_OK;
        Log::Warning("HttpClient: the trusted certificates in " + run.trustFile + " could not be read");
        return CURLE_SSL_CACERT_BADFILE;
    }

    explicit Impl(FrameClock& c) : clock(c) {
        InitCurlOnce();
        multi = curl_multi_init();
    }

    ~Impl() {
        // Handles may outlive the client: they read as cancelled, and no callback runs from here.
        for (auto& [key, run] : running) {
            run->transfer->SetCanceller(nullptr);
            run->transfer->Cancel();
            ReleaseCurl(*run);
        }
        running.clear();
        curl_multi_cleanup(multi);
    }

    void ReleaseCurl(Running& run) {
        if (run.easy) {
            curl_multi_remove_handle(multi, run.easy);
            curl_easy_cleanup(run.easy);
            run.easy = nullptr;
        }
        curl_slist_free_all(run.headers);
        run.headers = nullptr;
    }

    void Configure(Running& run, const HttpRequest& request) {
        CURL* easy = run.easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        run.trustFile = TlsTrust::File();
        if (!run.trustFile.empty()) {
            // A fresh store per connection: the cached one is shared, and the added file must not outlive
            // the setting in it.
            curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, AddTrust);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &run);
        }
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, run.errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &run);
        run.maxBody = request.maxBodyBytes;
        run.url = request.url;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, run.transfer.get());
        if (request.method == HttpMethod::PostForm) {
            std::string form = EncodeForm(request.form);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        // No "Expect: 100-continue": servers that ignore it would stall a larger form by a second.
        run.headers = curl_slist_append(run.headers, "Expect:");
        if (request.header) run.headers = curl_slist_append(run.headers, HeaderLine(*request.header).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, run.headers);
    }

    HttpRequestHandle Send(HttpRequest request, HttpCallback onComplete) {
        auto run = std::make_unique<Running>();
        run->transfer = std::make_shared<HttpTransfer>(std::move(onComplete));
        HttpTransfer* key = run->transfer.get();
        if (request.header && !IsSafeHeader(*request.header)) {
            Log::Warning("HttpClient: refused a request whose header name or value is not allowed");
            run->refused = HttpResult{};
            run->refused->error = "Invalid request header";
            run->refused->unsent = true;
        } else {
            run->easy = curl_easy_init();
            Configure(*run, request);
            if (request.timeoutSeconds > 0)
                run->deadline = clock.RealtimeSinceStartup() + request.timeoutSeconds;
            curl_multi_add_handle(multi, run->easy);
        }
        run->transfer->SetCanceller([this, key] { Abort(key); });
        HttpRequestHandle handle(run->transfer);
        running.emplace(key, std::move(run));
        return handle;
    }

    void Abort(HttpTransfer* key) {
        auto it = running.find(key);
        if (it == running.end()) return;
        ReleaseCurl(*it->second);
        running.erase(it);
    }

    HttpResult ResultOf(Running& run, CURLcode code) {
        HttpResult result;
        result.body = std::move(run.body);
        curl_easy_getinfo(run.easy, CURLINFO_RESPONSE_CODE, &result.status);
        if (run.overCap) {
            result.body.clear();
            result.error = "Answer larger than " + std::to_string(run.maxBody) + " bytes";
        } else if (code != CURLE_OK) {
            result.error = run.errorText[0] ? run.errorText : curl_easy_strerror(code);
            result.unsent = code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
                            code == CURLE_COULDNT_CONNECT;
        } else {
            result.completed = true;
            if (result.status >= 400) result.error = "HTTP status " + std::to_string(result.status);
        }
        return result;
    }

    // Removes the transfer from the running set before its callback runs, so the callback may send or
    // cancel anything, this transfer included.
    void Complete(HttpTransfer* key, HttpResult (Impl::*makeResult)(Running&, CURLcode), CURLcode code) {
        auto it = running.find(key);
        if (it == running.end()) return;
        std::unique_ptr<Running> run = std::move(it->second);
        running.erase(it);
        HttpResult result = run->refused ? std::move(*run->refused) : (this->*makeResult)(*run, code);
        ReleaseCurl(*run);
        run->transfer->SetCanceller(nullptr);
        run->transfer->Finish(std::move(result));
    }

    HttpResult TimeOutResult(Running& run, CURLcode) {
        HttpResult result;
        result.timedOut = true;
        result.body = std::move(run.body);
        result.error = "Request timed out";
        return result;
    }

    void Poll() {
        if (running.empty()) return;
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);

        std::vector<std::pair<HttpTransfer*, CURLcode>> finished;
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* key = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &key);
            finished.emplace_back(reinterpret_cast<HttpTransfer*>(key), msg->data.result);
        }
        std::vector<HttpTransfer*> expired;
        double now = clock.RealtimeSinceStartup();
        for (auto& [key, run] : running) {
            if (run->refused)
                finished.emplace_back(key, CURLE_OK);
            else if (run->deadline > 0 && now >= run->deadline)
                expired.push_back(key);
        }
        // An answer that arrived in the frame its time ran out still counts.
        for (auto [key, code] : finished) Complete(key, &Impl::ResultOf, code);
        for (HttpTransfer* key : expired) Complete(key, &Impl::TimeOutResult, CURLE_OK);
    }
};

HttpClient::HttpClient(FrameClock& clock) : impl_(std::make_unique<Impl>(clock)) {}

HttpClient::~HttpClient() = default;

HttpRequestHandle HttpClient::Send(HttpRequest request, HttpCallback onComplete) {
    return impl_->Send(std::move(request), std::move(onComplete));
}

void HttpClient::Poll() {
    impl_->Poll();
}

size_t HttpClient::InFlight() const {
    return impl_->running.size();
}

}  // namespace platform
