// What the login screen does with an answer or a failed request: the message, the remembered credentials,
// the button, and whether the lobby or the download window follows. One decision for every case, so the
// screen only carries it out. Logs the answer without its session key.
#pragma once

#include <string>
#include <string_view>

#include "Shell/LoginPreferences.h"
#include "Shell/gameData.h"

struct LoginOutcome {
    static constexpr const char* kFailedTries = "Something Went Wrong.Please Try Again Later!";
    static constexpr const char* kContactOffice = "Please Contact Office!";
    static constexpr const char* kAlreadyLoggedIn = "Already Logged In";
    static constexpr const char* kInvalidAnswer = "Invalid server response.";

    std::string message;  // the text of the message label (empty: none)
    CredentialAction credentials = CredentialAction::Untouched;
    bool loginButtonEnabled = true;
    bool loadLobby = false;
    bool showDownloadWindow = false;
    // The session to store when the lobby follows.
    double balance = 0;
    std::string gameKey;

    // The success step: logs "Response: " with the answer (the session key left out), reads it and decides.
    static LoginOutcome FromAnswer(std::string_view body, bool rememberOn, const Text& serverVersion,
                                   std::string_view clientVersion);
    // The error step, after the last failed try.
    static LoginOutcome AfterFailedTries();
    // "Response: " and the answer without the value of `entry_key`, also when the answer does not parse.
    static std::string ResponseLogLine(std::string_view body);
};
