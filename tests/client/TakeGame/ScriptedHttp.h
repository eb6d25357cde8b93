// An HTTP transport for scene tests: records every request and answers it on the next poll with what the
// test's script returns for it (or leaves it waiting when the script returns nothing).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/IHttpClient.h"

// Lets a test play the server: Send only queues a request, and Poll later asks the script about
// each one still waiting. A result finishes the transfer, while an empty answer keeps the request
// in line, in its old order, for the next Poll. The public sent list keeps a copy of each request,
// answered or not, and CountTo counts over it. Ok and Status build results for a script to return.
class ScriptedHttp : public platform::IHttpClient {
public:
    using Script = std::function<std::optional<platform::HttpResult>(const platform::HttpRequest&)>;

    explicit ScriptedHttp(Script script) : script_(std::move(script)) {}

    platform::HttpRequestHandle Send(platform::HttpRequest request,
                                     platform::HttpCallback onComplete) override {
        auto transfer = std::make_shared<platform::HttpTransfer>(std::move(onComplete));
        // The log takes its copy first, because the next line moves the request away.
        sent.push_back(request);
        waiting_.push_back({std::move(request), transfer});
        return platform::HttpRequestHandle(transfer);
    }

    void Poll() override {
        std::vector<Waiting> still;
        for (Waiting& w : waiting_) {
            // A cancelled transfer is dropped before the script sees its request.
            if (w.transfer->Cancelled()) continue;
            std::optional<platform::HttpResult> result = script_(w.request);
            if (result) {
                w.transfer->Finish(*result);
            } else {
                still.push_back(std::move(w));
            }
        }
        waiting_ = std::move(still);
    }

    static platform::HttpResult Ok(std::string body) {
        return {.completed = true, .timedOut = false, .status = 200, .body = std::move(body), .error = ""};
    }
    static platform::HttpResult Status(long status, std::string body = "") {
        // An HTTP failure is still a completed exchange: 404 gives completed true and the error
        // text "HTTP 404".
        return {.completed = true,
                .timedOut = false,
                .status = status,
                .body = std::move(body),
                .error = "HTTP " + std::to_string(status)};
    }

    size_t CountTo(const std::string& url) const {
        size_t n = 0;
        for (const auto& r : sent) n += r.url == url;
        return n;
    }

    std::vector<platform::HttpRequest> sent;

private:
    struct Waiting {
        platform::HttpRequest request;
        std::shared_ptr<platform::HttpTransfer> transfer;
    };
    Script script_;
    std::vector<Waiting> waiting_;
};
