// The status part of the shell's answers.
#include "Shell/AnswerReader.h"

void ReadAnswer(std::string_view body, AnswerStatus& status,
                const std::function<void(const platform::JsonReader&)>& readData) {
    platform::JsonReader json = platform::JsonReader::Parse(body);
    if (json.Ok() && !json.Value().is_object()) {
        status.error = "the answer is not a JSON object";
        return;
    }
    status.success = json.Bool("success");
    if (status.success)
        readData(json);
    else
        status.message = json.String("message");
    status.readable = json.Ok();
    status.error = json.Error();
}
