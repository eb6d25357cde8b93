// A headless engine with a fake HTTP transport, fresh session record and private login storage, for the
// login and lobby scene tests. Every scene a test may move to is registered (empty unless given).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Shell/LoginStorage.h"
#include "Shell/gameData.h"
#include "platform/net/NetworkSystem.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace shell_test {

class ShellSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::loginURL = "http://h/login";
        gameData::playerDetailsURL = "http://h/details";
        gameData::takegameStartURL = "http://h/take";
        gameData::smartGameStartURL = "http://h/smart";
        gameData::buildPathURL = "https://h/build.apk";
        gameData::roomAuth = "X-Auth";
        gameData::gameVersion = "1.0";
        gameData::gameType = 3;
        preferences_.emplace(platform::Preferences::AtFile(dir_.Path() / "preferences.json"));
        LoginStorage::Use(&*preferences_, &secrets_);
        auto fake = std::make_unique<platform::FakeHttpClient>();
        http_ = fake.get();
        platform::NetworkSystem::Of(h_.GetEngine()).UseHttp(std::move(fake));
        for (const char* scene : {"Login", "Lobby", "AmericanFunRlt", "Zadu2VadUdo", "VovevEzar1"})
            h_.Register(scene, [](platform::Scene&) {});
    }
    void TearDown() override { LoginStorage::Use(nullptr, nullptr); }

    // Answers the newest request and lets it arrive.
    void Respond(long status, const std::string& body) {
        http_->Respond(http_->RequestCount() - 1, status, body);
        h_.Step();
    }
    bool Click(std::string_view path) { return platform::testing::ClickButton(h_, path); }
    platform::Preferences& Reopened() {
        reopened_.emplace(platform::Preferences::AtFile(dir_.Path() / "preferences.json"));
        return *reopened_;
    }

    storage_test::TempDir dir_;
    std::optional<platform::Preferences> preferences_;
    std::optional<platform::Preferences> reopened_;
    platform::MemorySecretStore secrets_;
    platform::testing::TestHarness h_;
    platform::FakeHttpClient* http_ = nullptr;
};

}  // namespace shell_test
