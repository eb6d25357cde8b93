// The smallest setup that shows a server fault: a devserver on an ephemeral port driven by a
// stepped FrameClock, a loopback client, and helpers for the demo login and keyed posts.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "LoopbackClient.h"
#include "devserver/DevServer.h"
#include "devserver/ServerPaths.h"
#include "platform/core/FrameClock.h"

namespace devtest {

class DevServerFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStartMillis = 1'700'000'010'250;  // 30 s before a draw of 60 s rounds

    DevServerFixture() : clock_(platform::FrameClock::Mode::Stepped, kStartMillis), server_(Settings()) {}

    void SetUp() override {
        ASSERT_TRUE(server_.Start());
        client_.emplace(server_.Port());
    }

    devserver::ServerSettings Settings() {
        devserver::ServerSettings settings;
        settings.clock = [this] { return clock_.UtcUnixMillis(); };
        return settings;
    }

    const LoopbackClient& Client() const { return *client_; }

    static devserver::FormFields LoginForm(const std::string& player, const std::string& password) {
        return {{"player", player},
                {"password", password},
                {"system_token", "k1700000000000q7"},
                {"game_type", "1"},
                {"action", "userping"}};
    }

    LoopbackReply LoginAs(const std::string& player, const std::string& password) const {
        return Client().Post(std::string(devserver::paths::kLogin), LoginForm(player, password));
    }

    // The demo player's session key.
    std::string Login() const {
        auto body = Json(LoginAs("demo", "demo123"));
        return body["data"]["entry_key"].get<std::string>();
    }

    Header Auth(const std::string& key) const { return {server_.Settings().roomAuth, "Bearer " + key}; }

    LoopbackReply PostKeyed(std::string_view path, const devserver::FormFields& form,
                            const std::string& key) const {
        return Client().Post(std::string(path), form, Auth(key));
    }

    static nlohmann::ordered_json Json(const LoopbackReply& reply) {
        return nlohmann::ordered_json::parse(reply.body, nullptr, false);
    }

    platform::FrameClock clock_;
    devserver::DevServer server_;
    std::optional<LoopbackClient> client_;
};

}  // namespace devtest
