// Reading the password change answer.
#include "Shell/PasswordChangeResponse.h"

#include "platform/data/JsonReader.h"

// Turns the answer's body into the success flag and, for a refusal only, the server's message, or
// returns nothing with the reason in `error`.
std::optional<PasswordChangeResponse> PasswordChangeResponse::Parse(std::string_view body,
                                                                    std::string* error) {
    platform::JsonReader reader = platform::JsonReader::Parse(body);
    PasswordChangeResponse response;
    if (reader.Ok() && !reader.Value().is_object()) {
        if (error) *error = "the answer is not an object";
        return std::nullopt;
    }
    response.success = reader.Bool("success");
    if (!response.success) response.message = reader.String("message");
    // Checked after the reads, because a field of the wrong type shows up in the reader only once
    // it is read.
    if (!reader.Ok()) {
        if (error) *error = reader.Error();
        return std::nullopt;
    }
    return response;
}
