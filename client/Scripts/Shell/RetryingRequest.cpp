// The request routine and the table of request kinds.
#include "Shell/RetryingRequest.h"

#include "Shell/LoggedAnswer.h"
#include "Shell/gameData.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"

namespace {

namespace Log = platform::Log;

// Builds, sends and retries HTTP requests, with each kind's behaviour read from one table.
// RetryingRequest looks up the kind's row, has MakeRequest build a fresh request for each try,
// waits for the result, then calls the caller's success or error step or goes round again. The
// session header and the usual time-out come from gameData at every try, so a value changed
// between tries is picked up. Failed tries are logged in the style the row names.
void LogFailedTry(TryLog style, int triesLeft, const platform::HttpResult& result) {
    switch (style) {
        case TryLog::Common:
        case TryLog::PlayerDetails:
            Log::Warning("Request failed. Retries left: " + std::to_string(triesLeft));
            Log::Warning("Error: " + result.error);
            Log::Warning("Response: " + LoggedAnswer(result.body));
            break;
        case TryLog::Configuration:
            Log::Info("XML download failed. Retries left: " + std::to_string(triesLeft));
            Log::Info(result.error);
            break;
        case TryLog::Logout:
        case TryLog::Silent:
            break;
    }
}

}  // namespace

const RequestKindInfo& InfoOf(RequestKind kind) {
    // Rows are found by position, so their order must match RequestKind exactly; the names beside
    // them are only comments, and a new kind needs its row at the same place. A row that leaves
    // out the last value gets false for retriesOnlyUnsent.
    static const RequestKindInfo table[] = {
        /* ConfigurationDownload */ {5, TryLog::Configuration, false, std::nullopt},
        /* Login                 */ {5, TryLog::Common, false, std::nullopt},
        /* PlayerDetails         */ {5, TryLog::PlayerDetails, true, std::nullopt},
        /* PasswordChange        */ {1, TryLog::Silent, true, std::nullopt},
        /* Logout                */ {5, TryLog::Logout, true, std::nullopt},
        /* TakeGameEntry         */ {3, TryLog::Common, true, std::nullopt},
        /* SmartGameEntry        */ {3, TryLog::Common, true, std::nullopt},
        /* TakeGameBet           */ {3, TryLog::Common, true, std::nullopt},
        /* TakeGameClaim         */ {3, TryLog::Common, true, 5.0},
        /* ClockResync           */ {3, TryLog::Silent, true, std::nullopt},
        /* SpinGameBet           */ {3, TryLog::Common, true, std::nullopt, true},
        /* BalanceRefresh        */ {3, TryLog::Common, true, std::nullopt},
        /* TakeResultFetch       */ {1, TryLog::Silent, true, std::nullopt},
    };
    return table[static_cast<int>(kind)];
}

// The header's name comes from roomAuth; when that is unset or empty, the request goes out without
// the header.
std::optional<platform::HttpHeader> AuthHeader::Current() {
    if (!gameData::roomAuth || gameData::roomAuth->empty()) return std::nullopt;
    return platform::HttpHeader{*gameData::roomAuth, "Bearer " + Str(gameData::gameKey)};
}

std::vector<platform::FormField> FormOf(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::vector<platform::FormField> form;
    for (const auto& [name, value] : fields) form.push_back({name, value});
    return form;
}

platform::HttpRequest MakeRequest(RequestKind kind, std::string url, std::vector<platform::FormField> form,
                                  platform::HttpMethod method) {
    const RequestKindInfo& info = InfoOf(kind);
    platform::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.form = std::move(form);
    if (info.authHeader) request.header = AuthHeader::Current();
    // A time-out in the kind's row wins over the configured one: a TakeGameClaim try gets 5
    // seconds, the other kinds gameData::requestTimeOut.
    request.timeoutSeconds = info.fixedTimeOut.value_or(gameData::requestTimeOut);
    return request;
}

// Takes the call by value, so the routine keeps its own copy of the callbacks and form while it is
// suspended.
platform::Routine RetryingRequest(RequestCall call) {
    const RequestKindInfo& info = InfoOf(call.kind);
    auto& http = platform::NetworkSystem::Current().Http();
    int triesLeft = info.tries;
    while (true) {
        if (call.beforeTry) call.beforeTry();
        // `beforeTry` has already run, so `formForTry` sees what it changed. The address and form
        // are copied, not moved, because a later try needs them again.
        platform::HttpRequestHandle handle = http.Send(
            MakeRequest(call.kind, call.url, call.formForTry ? call.formForTry() : call.form, call.method));
        co_await platform::Until([&handle] { return handle.Done(); });
        platform::HttpResult result = handle.Result();
        handle = {};
        if (result.Succeeded()) {
            if (call.onSuccess) call.onSuccess(result.body);
            co_return;
        }
        --triesLeft;
        // For a spin with 3 tries, a first failure that may have reached the server goes from 2
        // left to 0 and ends the request, while an unsent one keeps 2 and is tried again. Done
        // before logging, so the log shows the count that really applies.
        if (info.retriesOnlyUnsent && !result.unsent) triesLeft = 0;
        LogFailedTry(info.log, triesLeft, result);
        if (triesLeft <= 0) {
            if (info.log == TryLog::Logout) Log::Error("Logout Error: " + result.error);
            if (call.onError) call.onError(result.error);
            if (info.log == TryLog::PlayerDetails) Log::Info(LoggedAnswer(result.body));
            co_return;
        }
        co_await platform::Wait(1.0);
        if (info.log == TryLog::PlayerDetails) Log::Info(LoggedAnswer(result.body));
    }
}
