// A fault that replaces the answer (status, OnHold, refusal, drop) skips the route, as a server
// that failed before doing the work would; a damaged body (malformed, truncated) comes from a route
// that did run. The stderr line names method, path and status only: no key or form value.
#include "devserver/RequestDispatcher.h"

#include "devserver/Answers.h"
#include "platform/core/Log.h"

namespace devserver {
namespace {

// Handle logs the request, takes the fault set for its path, if there is one, and builds the plan
// the transport carries out. AnswerFor lets a fault stand in for the route; otherwise RunRoute
// checks path, method, form and session in that order before calling the handler. Context, routes,
// faults and log are held by reference and must outlive the dispatcher.
constexpr std::string_view kBearer = "Bearer ";

// Cuts the JSON in half and adds a stray character so it cannot parse: the seven characters
// {"a":1} become {"a<, and an empty body becomes a lone <.
std::string Damaged(const std::string& body) {
    return body.substr(0, body.size() / 2) + "<";
}

}  // namespace

RequestDispatcher::RequestDispatcher(ServerContext& context, RouteTable& routes, FaultTable& faults,
                                     RequestLog& log)
    : context_(context), routes_(routes), faults_(faults), log_(log) {}

ReplyPlan RequestDispatcher::Handle(const HttpRequest& request) {
    // Read once, so the logged time and the release time share a starting point and the route's
    // own running time counts towards the delay.
    int64_t now = context_.NowMillis();
    std::optional<FormFields> form = FormCodec::Decode(request.body);
    // Logged before any fault applies, so dropped and refused requests are recorded too. A form
    // that does not decode is logged as empty with the flag set.
    log_.Add(LoggedRequest{request.method, request.path, request.query,
                           request.Header(context_.settings.roomAuth), form.value_or(FormFields{}),
                           !form.has_value(), now});

    std::optional<RouteFault> fault = faults_.Take(request.path);
    ReplyPlan plan;
    // Set before the drop branch, so a drop is delayed as well: 1000 plus a delay of 300 releases
    // at 1300.
    plan.releaseAtMillis = now + (fault ? fault->delayMillis : 0);
    if (fault && fault->dropConnection) {
        plan.delivery = Delivery::Drop;
        platform::Log::Info("devserver: " + request.method + " " + request.path + " -> dropped");
        return plan;
    }
    plan.answer = AnswerFor(request, form, fault);
    if (fault && fault->malformedBody) plan.answer.body = Damaged(plan.answer.body);
    // With both flags set, the transport halves the body that is already damaged.
    if (fault && fault->truncatedBody) plan.delivery = Delivery::Truncated;
    platform::Log::Info("devserver: " + request.method + " " + request.path + " -> " +
                        std::to_string(plan.answer.status));
    return plan;
}

HttpAnswer RequestDispatcher::AnswerFor(const HttpRequest& request, const std::optional<FormFields>& form,
                                        const std::optional<RouteFault>& fault) {
    // The first match wins: status, then OnHold, then refusal. A status of 0 means none is set.
    if (fault && fault->status != 0) return HttpAnswer{fault->status, "application/json", fault->statusBody};
    if (fault && fault->onHold) return Answers::OnHold();
    if (fault && fault->refusal) return Answers::Refusal(*fault->refusal);
    return RunRoute(request, form);
}

HttpAnswer RequestDispatcher::RunRoute(const HttpRequest& request, const std::optional<FormFields>& form) {
    std::optional<Route> route = routes_.Find(request.path);
    if (!route) return Answers::NotFound();
    if (route->method != request.method) return Answers::MethodNotAllowed();
    // Checked after path and method, so a bad form sent to an unknown path still gets NotFound.
    if (!form) return Answers::Malformed();
    RouteCall call{request, *form, {}, {}};
    if (route->access == RouteAccess::Session) {
        // A missing header becomes an empty string, which fails the prefix test and is answered
        // like an ended session.
        std::string header = request.Header(context_.settings.roomAuth).value_or("");
        if (!header.starts_with(kBearer)) return Answers::Expired();
        call.sessionKey = header.substr(kBearer.size());
        auto player = context_.players.SessionPlayer(call.sessionKey);
        if (!player) return Answers::Expired();
        call.player = *player;
    }
    // Caught here so that the client gets a 500 answer; further up, the exception would cost it
    // the connection.
    try {
        return route->handler(call);
    } catch (const std::exception& error) {
        platform::Log::Error("devserver: route " + request.path + " failed: " + error.what());
        return Answers::Refusal("Internal Server Error", 500);
    }
}

}  // namespace devserver
