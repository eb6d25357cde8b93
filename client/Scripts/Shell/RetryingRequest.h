// The one way the client talks HTTP: a routine that sends a request, waits for it without blocking the frame,
// retries a fixed number of times one second apart and ends in exactly one of its caller's two steps.
// How each kind of request retries, logs and authenticates is one table (RequestKinds), not code per caller.
// The routine belongs to the component that starts it, so a destroyed owner ends it silently.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/net/HttpRequest.h"

enum class RequestKind {
    ConfigurationDownload,
    Login,
    PlayerDetails,
    PasswordChange,
    Logout,
    TakeGameEntry,
    SmartGameEntry,
    TakeGameBet,
    TakeGameClaim,
    ClockResync,
    SpinGameBet,
    BalanceRefresh,
    // One try only: the take result fetch keeps its own polling budget (TakeResultFetch).
    TakeResultFetch,
};

// How a kind logs its failed tries.
enum class TryLog { Common, Configuration, PlayerDetails, Logout, Silent };

struct RequestKindInfo {
    int tries;
    TryLog log;
    bool authHeader;
    std::optional<double> fixedTimeOut;  // otherwise gameData.requestTimeOut
    // A request that is not safe to repeat (a spin is charged as it arrives) is tried again only when
    // it surely never reached the server; any other failure ends it at once.
    bool retriesOnlyUnsent = false;
};

const RequestKindInfo& InfoOf(RequestKind kind);

// The header every request after login carries: its name is configuration, its value the session key.
struct AuthHeader {
    static std::optional<platform::HttpHeader> Current();
};

struct RequestCall {
    RequestKind kind;
    std::string url;
    platform::HttpMethod method = platform::HttpMethod::PostForm;
    std::vector<platform::FormField> form;
    // When set, builds each try's form in place of `form`, after `beforeTry` (the login sends what the
    // inputs hold at that try).
    std::function<std::vector<platform::FormField>()> formForTry;
    std::function<void(const std::string& body)> onSuccess;
    std::function<void(const std::string& error)> onError;
    // Just before each try is sent (the login refreshes the player name; some callers time the delay).
    std::function<void()> beforeTry;
};

// A form written as name/value pairs (the games' form structs) in the shape a request sends.
std::vector<platform::FormField> FormOf(const std::vector<std::pair<std::string, std::string>>& fields);

// One try of a kind's request: its method, address, form, the session header when the kind carries it,
// and its time-out. The request routine and the take result fetch both send what this builds.
platform::HttpRequest MakeRequest(RequestKind kind, std::string url, std::vector<platform::FormField> form,
                                  platform::HttpMethod method = platform::HttpMethod::PostForm);

platform::Routine RetryingRequest(RequestCall call);
