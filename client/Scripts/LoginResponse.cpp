// Reading the login answer; the session key is read only from a successful one.
#include "LoginResponse.h"

#include "platform/data/JsonReader.h"

// Turns a login body into a LoginResponse, reading the data object on success and the message
// otherwise. Fields are read without a check after each one; json.Ok() gives the verdict at the
// end, so callers must test readable first.
LoginResponse LoginResponse::Parse(std::string_view body) {
    LoginResponse answer;
    platform::JsonReader json = platform::JsonReader::Parse(body);
    if (json.Ok() && !json.Value().is_object()) {
        answer.error = "the answer is not a JSON object";
        return answer;
    }
    answer.success = json.Bool("success");
    if (answer.success) {
        platform::JsonReader data = json.Object("data");
        answer.balance = data.Double("balance");
        answer.entryKey = data.String("entry_key");
    } else {
        answer.message = json.String("message");
    }
    answer.readable = json.Ok();
    answer.error = json.Error();
    // The key may have been read before the failure showed, so it is dropped here.
    if (!answer.readable) answer.entryKey.clear();
    return answer;
}
