// Turns one request into a reply plan: logs it, applies the route's fault, checks the session key
// and runs the route. Plain C++ with no transport type, so every decision here is testable alone.
#pragma once

#include "devserver/FaultTable.h"
#include "devserver/HttpRequest.h"
#include "devserver/ReplyPlan.h"
#include "devserver/RequestLog.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"

namespace devserver {

class RequestDispatcher {
public:
    RequestDispatcher(ServerContext& context, RouteTable& routes, FaultTable& faults, RequestLog& log);

    ReplyPlan Handle(const HttpRequest& request);

private:
    HttpAnswer AnswerFor(const HttpRequest& request, const std::optional<FormFields>& form,
                         const std::optional<RouteFault>& fault);
    HttpAnswer RunRoute(const HttpRequest& request, const std::optional<FormFields>& form);

    ServerContext& context_;
    RouteTable& routes_;
    FaultTable& faults_;
    RequestLog& log_;
};

}  // namespace devserver
