// Login checks the password before any per-player refusal, so a refusal never tells a stranger that
// the name exists. A login replaces the player's earlier session key.
#include "devserver/AccountRoutes.h"

#include <nlohmann/json.hpp>

#include "devserver/Answers.h"
#include "devserver/ServerPaths.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

// Answers the account requests from the player store in the server context. Register binds the
// four handlers to their paths; login is open, while the others require a session and take the
// player or key from the call, not from posted fields. Each handler checks its fields first, then
// its refusals, and changes the store only once these have passed.
const char* RefusalMessage(LoginRefusal refusal) {
    switch (refusal) {
        case LoginRefusal::ContactOffice:
            return "Please Contact Office!";
        case LoginRefusal::AlreadyLoggedIn:
            return "Already Logged In";
        case LoginRefusal::None:
            // None leaves the switch and yields null, which Login reads as permission to go on.
            break;
    }
    return nullptr;
}

}  // namespace

void AccountRoutes::Register(RouteTable& routes, ServerContext& context) {
    // Adapts a handler to the route table's one-argument form. The context is captured by
    // reference, so it must outlive the routes; the handler is copied.
    auto bind = [&context](auto handler) {
        return [&context, handler](const RouteCall& call) { return handler(call, context); };
    };
    routes.Add("POST", paths::kLogin, RouteAccess::Open, bind(&AccountRoutes::Login));
    routes.Add("POST", paths::kPlayerDetails, RouteAccess::Session, bind(&AccountRoutes::PlayerDetails));
    routes.Add("POST", paths::kLogout, RouteAccess::Session, bind(&AccountRoutes::Logout));
    routes.Add("POST", paths::kPasswordChange, RouteAccess::Session, bind(&AccountRoutes::PasswordChange));
}

HttpAnswer AccountRoutes::Login(const RouteCall& call, ServerContext& context) {
    auto fields = call.Fields({"player", "password", "system_token", "game_type", "action"});
    // Index 4 is "action": the values come in the order of the names requested above, so a change
    // to that list must be carried through to the indexes below.
    if (!fields || (*fields)[4] != "userping") return Answers::Malformed();
    const std::string& name = (*fields)[0];
    if (!context.players.PasswordMatches(name, (*fields)[1])) {
        return Answers::Refusal("Invalid username or password");
    }
    auto player = context.players.Find(name);
    // An unknown name gets the same text as a wrong password, here and when no session can be
    // opened.
    if (!player) return Answers::Refusal("Invalid username or password");
    if (const char* refusal = RefusalMessage(player->refusal)) return Answers::Refusal(refusal);
    // Opened after the last refusal, so a refused login leaves the player's current session
    // untouched.
    auto key = context.players.OpenSession(name);
    if (!key) return Answers::Refusal("Invalid username or password");
    Json body;
    body["success"] = true;
    body["message"] = "Login Success";
    body["data"] = {{"balance", player->balance}, {"entry_key", *key}};
    body["game_type"] = context.settings.gameType;
    body["username"] = name;
    // The client's own system_token is sent back unchanged; the new session key travels as
    // entry_key.
    body["token"] = (*fields)[2];
    return Answers::Json(body);
}

HttpAnswer AccountRoutes::PlayerDetails(const RouteCall& call, ServerContext& context) {
    auto player = context.players.Find(call.player);
    // The session can name a player the store doesn't find; the client is then told its session
    // has expired.
    if (!player) return Answers::Expired();
    Json body;
    body["success"] = true;
    body["balance"] = player->balance;
    body["player_id"] = player->playerId;
    body["parent"] = player->parent;
    body["s_parent"] = player->sParent;
    body["ss_parent"] = player->ssParent;
    return Answers::Json(body);
}

HttpAnswer AccountRoutes::Logout(const RouteCall& call, ServerContext& context) {
    // The field only has to be present; its value is not used.
    if (!call.Field("active")) return Answers::Malformed();
    // Ends the session by its key, not by the player's name.
    context.players.EndSession(call.sessionKey);
    Json body;
    body["success"] = true;
    body["message"] = "Logged out";
    return Answers::Json(body);
}

HttpAnswer AccountRoutes::PasswordChange(const RouteCall& call, ServerContext& context) {
    auto fields = call.Fields({"new_password", "cur_password", "con_password"});
    if (!fields) return Answers::Malformed();
    // Names for the strings inside fields, not copies, so fields must stay alive while they are
    // used.
    const auto& [newPassword, current, confirmation] = std::tie((*fields)[0], (*fields)[1], (*fields)[2]);
    // When this setting holds a text, each well-formed change is refused with it, even one with a
    // wrong current password.
    if (!context.settings.passwordChangeRefusal.empty())
        return Answers::Refusal(context.settings.passwordChangeRefusal);
    if (!context.players.PasswordMatches(call.player, current)) {
        return Answers::Refusal("Current password is wrong");
    }
    // Tested on its own because an empty password with an empty confirmation would pass the
    // comparison below.
    if (newPassword.empty()) return Answers::Refusal("New password must not be empty");
    if (newPassword != confirmation) return Answers::Refusal("New password and confirmation do not match");
    context.players.SetPassword(call.player, newPassword);
    Json body;
    body["success"] = true;
    body["message"] = "Password Changed Successfully";
    return Answers::Json(body);
}

}  // namespace devserver
