// Reading the login answer; the session key is read only from a successful one.
#include "Shell/LoginResponse.h"

LoginResponse LoginResponse::Parse(std::string_view body) {
    LoginResponse answer;
    ReadAnswer(body, answer, [&answer](const platform::JsonReader& json) {
        platform::JsonReader data = json.Object("data");
        answer.balance = data.Double("balance");
        answer.entryKey = data.String("entry_key");
    });
    if (!answer.readable) answer.entryKey.clear();
    return answer;
}
