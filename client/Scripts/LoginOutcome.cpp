// The login answer's cases: success on this version, success on another version, the refusals and an
// unreadable answer.
#include "LoginOutcome.h"

#include "LoggedAnswer.h"
#include "LoginResponse.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"

namespace {

// Decides what follows a login answer and returns it as a LoginOutcome for the caller to carry
// out. FromAnswer logs and parses the body, then passes a readable one to Accepted or Refused,
// which both settle what happens to the stored credentials.
CredentialAction ByToggle(bool rememberOn) {
    return rememberOn ? CredentialAction::Save : CredentialAction::Clear;
}

// The exact message decides about the credentials: the contact-office text follows the toggle, the
// already-logged-in text leaves the default action, and other texts clear them.
LoginOutcome Refused(const std::string& message, bool rememberOn) {
    LoginOutcome outcome;
    outcome.message = message;
    if (message == LoginOutcome::kContactOffice)
        outcome.credentials = ByToggle(rememberOn);
    else if (message != LoginOutcome::kAlreadyLoggedIn)
        outcome.credentials = CredentialAction::Clear;
    return outcome;
}

LoginOutcome Accepted(const LoginResponse& answer, bool rememberOn, const Text& serverVersion,
                      std::string_view clientVersion) {
    LoginOutcome outcome;
    // Settled before the version check, so the toggle is honoured even when the player is sent to
    // the download window.
    outcome.credentials = ByToggle(rememberOn);
    outcome.loginButtonEnabled = false;  // the lobby loads, or only the download window leads on
    // A plain inequality with no ordering: a server version lower than the client's opens the
    // window too. The early return leaves balance, game key and loadLobby at their defaults.
    if (serverVersion != clientVersion) {
        platform::Log::Info("New Version Available");
        outcome.showDownloadWindow = true;
        return outcome;
    }
    outcome.balance = answer.balance;
    outcome.gameKey = answer.entryKey;
    outcome.loadLobby = true;
    platform::Log::Info("Login Success Balance: " + platform::NumberFormat::Shortest(answer.balance));
    return outcome;
}

}  // namespace

std::string LoginOutcome::ResponseLogLine(std::string_view body) {
    return "Response: " + LoggedAnswer(body);
}

LoginOutcome LoginOutcome::FromAnswer(std::string_view body, bool rememberOn, const Text& serverVersion,
                                      std::string_view clientVersion) {
    platform::Log::Info(ResponseLogLine(body));
    LoginResponse answer = LoginResponse::Parse(body);
    // Parse settles readable last, so success and message count only after this check.
    if (!answer.readable) {
        platform::Log::Warning("Login: the answer cannot be read: " + answer.error);
        LoginOutcome outcome;
        outcome.message = kInvalidAnswer;
        return outcome;
    }
    if (answer.success) return Accepted(answer, rememberOn, serverVersion, clientVersion);
    return Refused(answer.message, rememberOn);
}

LoginOutcome LoginOutcome::AfterFailedTries() {
    LoginOutcome outcome;
    outcome.message = kFailedTries;
    return outcome;
}
