// The game server's request handling, without a socket: a request is "METHOD target" on the first line,
// header lines up to an empty line, then the body. An input may hold several requests, each after a line
// "--next--", handled in order, so a game entered by one request can take the bets of the next. "$KEY"
// anywhere stands for a live session key of the demo player, so the routes behind the session header are
// reached too. Each input gets a server of its own: an input's outcome never depends on the ones before
// it, and nothing it leaves behind grows the heap that the leak check scans after every input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "devserver/DevServer.h"
#include "devserver/FormCodec.h"
#include "devserver/ServerPaths.h"
#include "fuzz/FuzzLog.h"
#include "platform/data/JsonParse.h"

namespace {

struct Rig {
    devserver::DevServer server{[] {
        devserver::ServerSettings settings;
        settings.clock = [] { return int64_t{1'700'000'010'250}; };
        return settings;
    }()};
    std::string key;

    Rig() {
        devserver::HttpRequest login;
        login.method = "POST";
        login.path = devserver::paths::kLogin;
        login.body = devserver::FormCodec::Encode({{"player", "demo"},
                                                   {"password", "demo123"},
                                                   {"system_token", "t"},
                                                   {"game_type", "1"},
                                                   {"action", "userping"}});
        auto answer = platform::ParseJson(server.Handle(login).answer.body);
        if (answer && answer->contains("data")) key = (*answer)["data"].value("entry_key", "");
    }
};

constexpr std::string_view kNext = "\n--next--\n";

std::string Line(std::string_view& text) {
    size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void ReplaceKey(std::string& text, const std::string& key) {
    for (size_t at = text.find("$KEY"); at != std::string::npos; at = text.find("$KEY", at + key.size()))
        text.replace(at, 4, key);
}

void HandleOne(Rig& rig, std::string_view text) {
    devserver::HttpRequest request;
    std::string first = Line(text);
    size_t space = first.find(' ');
    request.method = first.substr(0, space);
    std::string target = space == std::string::npos ? "/" : first.substr(space + 1);
    size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    for (std::string header = Line(text); !header.empty(); header = Line(text)) {
        size_t colon = header.find(':');
        std::string value = colon == std::string::npos ? "" : header.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.erase(0, 1);
        ReplaceKey(value, rig.key);
        request.headers.emplace_back(header.substr(0, colon), value);
    }
    request.body = std::string(text);
    ReplaceKey(request.body, rig.key);
    rig.server.Handle(request);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig rig;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (;;) {
        const size_t next = text.find(kNext);
        HandleOne(rig, text.substr(0, next));
        if (next == std::string_view::npos) break;
        text.remove_prefix(next + kNext.size());
    }
    return 0;
}
