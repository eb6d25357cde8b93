// The keys that carry the session key or a password in answers and frames.
#include "LoggedAnswer.h"

#include "platform/data/JsonWriter.h"

const std::vector<std::string>& SecretAnswerKeys() {
    static const std::vector<std::string> keys{"entry_key", "game_key", "password"};
    return keys;
}

std::string LoggedAnswer(std::string_view body) {
    return platform::JsonWriter::LogExcerpt(body, SecretAnswerKeys());
}
