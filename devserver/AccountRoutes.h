// The account requests: login ("userping"), player details, logout (also used to quit) and
// password change, with their answers and refusals.
#pragma once

#include "devserver/HttpAnswer.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"

namespace devserver {

class AccountRoutes {
public:
    static void Register(RouteTable& routes, ServerContext& context);

    static HttpAnswer Login(const RouteCall& call, ServerContext& context);
    static HttpAnswer PlayerDetails(const RouteCall& call, ServerContext& context);
    static HttpAnswer Logout(const RouteCall& call, ServerContext& context);
    static HttpAnswer PasswordChange(const RouteCall& call, ServerContext& context);
};

}  // namespace devserver
