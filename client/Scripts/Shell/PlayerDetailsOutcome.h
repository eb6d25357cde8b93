// What the lobby does with the player-details answer or a failed request: show the games, stay without
// them, or go back to "Login", with the message to show. On success the session record gets the balance,
// the ids and the bulletin text.
#pragma once

#include <string>
#include <string_view>

struct PlayerDetailsOutcome {
    static constexpr const char* kWelcome = "Welcome to Orvanta games. This is strictly for amusement only!";

    enum class Next { ShowGames, Stay, Login };
    Next next = Next::Login;
    std::string responseMessage;  // shown in the lobby's message label when not empty

    // Logs, and on success stores the balance, the ids and the bulletin text in the session record.
    static PlayerDetailsOutcome FromAnswer(std::string_view body);
    static PlayerDetailsOutcome AfterFailedTries(std::string_view error);
};
