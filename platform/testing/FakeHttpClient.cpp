// Recording and answering of fake HTTP exchanges.
#include "platform/testing/FakeHttpClient.h"

#include <utility>

namespace platform {

// Plays the server for HTTP requests: Send records an exchange, Respond or Answer leaves a result
// on it, and the next Poll hands that result to the transfer. Exchanges are not removed, so an
// index stays valid as requests are added, and one whose transfer is already done is passed over.
HttpRequestHandle FakeHttpClient::Send(HttpRequest request, HttpCallback onComplete) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(onComplete));
    exchanges_.push_back({std::move(request), transfer, std::nullopt});
    return HttpRequestHandle(std::move(transfer));
}

void FakeHttpClient::Poll() {
    // By index: a callback may send the next request, which grows the vector.
    for (size_t i = 0; i < exchanges_.size(); ++i) {
        Exchange& exchange = exchanges_[i];
        if (!exchange.answer || exchange.transfer->Done()) continue;
        HttpResult result = std::move(*exchange.answer);
        exchange.answer.reset();
        // The callback may grow the vector and leave the exchange reference dangling, so nothing
        // after this line uses it.
        std::shared_ptr<HttpTransfer> transfer = exchange.transfer;
        transfer->Finish(std::move(result));
    }
}

bool FakeHttpClient::IsPending(size_t index) const {
    const Exchange& exchange = exchanges_.at(index);
    return !exchange.answer && !exchange.transfer->Done();
}

void FakeHttpClient::Respond(size_t index, long status, std::string body) {
    HttpResult result;
    result.completed = true;
    result.status = status;
    result.body = std::move(body);
    if (status >= 400) result.error = "HTTP status " + std::to_string(status);
    Answer(index, std::move(result));
}

void FakeHttpClient::Answer(size_t index, HttpResult result) {
    exchanges_.at(index).answer = std::move(result);
}

}  // namespace platform
