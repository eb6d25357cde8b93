// The configuration screen against the local game server: download, progress bar, error panel and retry.
#include <gtest/gtest.h>

#include "E2EHarness.h"
#include "Shell/gameData.h"
#include "Shell/playfakeLoader.h"
#include "client/Scenes/ClientScenes.h"
#include "client/Scenes/LoadingScene.h"
#include "devserver/ServerPaths.h"
#include "platform/core/Scene.h"
#include "platform/net/TlsTrust.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/Text.h"
#include "tests/nettest/TlsFront.h"

namespace {

using devserver::RouteFault;

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Started());
        gameData::ResetToDefaults();
        scenes::ClientSettings settings;
        settings.configUrl = h.Server().ConfigUrl();
        h.Register("Loading", [settings](platform::Scene& s) { scenes::BuildLoadingScene(s, settings); });
        h.Register("Login", [](platform::Scene&) {});
        h.Load("Loading");
    }
    std::string Percentage() { return h.FindComponent<platform::Text>("Canvas/Percentage")->GetText(); }

    e2e::E2EHarness h;
};

TEST_F(LoadingSceneTest, DownloadsTheDocumentRunsTheBarAndLoadsLogin) {
    ASSERT_TRUE(h.RunUntil([&] { return Percentage() == "100%"; }, 10));
    EXPECT_EQ(gameData::loginURL, std::optional<std::string>(h.Server().Url(devserver::paths::kLogin)));
    EXPECT_EQ(h.ActiveScene(), "Loading");
    h.RunFor(0.25);
    EXPECT_EQ(h.ActiveScene(), "Loading");  // "100%" stays up 0.3 s
    // "100%" is shown from 99.5% on, so one more step of up to 0.09 s may come before the hold.
    EXPECT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 0.2));
    auto requests = h.Server().Requests().ForPath(devserver::paths::kConfig);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].query.empty());  // the cache-defeating query
}

TEST_F(LoadingSceneTest, PlainHttpToAnotherMachineIsWarnedAboutAtStart) {
    EXPECT_EQ(h.Log().Count("travel unencrypted"), 0u) << "the local server is loopback";
    scenes::ClientSettings remote;
    remote.configUrl = "http://192.0.2.1/config.xml";  // a documentation address: nothing answers
    h.Register("Remote", [remote](platform::Scene& s) { scenes::BuildLoadingScene(s, remote); });
    h.Load("Remote");
    h.RunFor(0.1);
    EXPECT_EQ(h.Log().Count("The configuration address http://192.0.2.1/config.xml is plain http"), 1u);
}

// The document over https, through a TLS front of the local server whose certificate is made for the test:
// trusted by the client's setting, the download goes through to the login; with a certificate that does
// not verify, every try fails and the error panel shows. The failing case runs first, so no connection
// verified under the trusted setting is left for it to reuse.
TEST_F(LoadingSceneTest, HttpsGoesThroughOnlyWithTheServersCertificateTrusted) {
    nettest::TlsFront front(h.Server().Port());
    nettest::TlsFront stranger(h.Server().Port());
    for (const auto& [trusted, through] :
         {std::pair{stranger.CertificateFile(), false}, std::pair{front.CertificateFile(), true}}) {
        gameData::ResetToDefaults();
        scenes::ClientSettings settings;
        settings.configUrl = front.HttpsUrl(devserver::paths::kConfig);
        settings.trustedCertificates = trusted.string();
        scenes::RegisterClientScenes(h.Scenes(), settings);
        h.Register("Login", [](platform::Scene&) {});
        h.Load("Loading");
        if (through) {
            EXPECT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 10));
            EXPECT_EQ(gameData::loginURL,
                      std::optional<std::string>(h.Server().Url(devserver::paths::kLogin)));
        } else {
            ASSERT_TRUE(h.RunUntil([&] { return h.Find("Canvas/ErrorPanel")->ActiveSelf(); }, 10));
            EXPECT_TRUE(h.Log().Contains("certificate"));
            EXPECT_FALSE(gameData::loginURL);
        }
    }
    platform::TlsTrust::UseFile({});
}

TEST_F(LoadingSceneTest, FiveFailuresShowTheErrorPanelAndRetrySucceeds) {
    h.Server().Faults().Set(devserver::paths::kConfig, RouteFault::Status(500, "down", 5));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find("Canvas/ErrorPanel")->ActiveSelf(); }, 10));
    EXPECT_FALSE(h.Find("Canvas/LoadingAnim")->ActiveSelf());
    EXPECT_EQ(h.Log().Count("XML download failed. Retries left: "), 5u);
    ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), h.Find("Canvas/ErrorPanel/RetryButton")));
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 10));
}

TEST_F(LoadingSceneTest, UnusableDocumentShowsTheErrorPanel) {
    h.Server().Faults().Set(devserver::paths::kConfig,
                            RouteFault::Status(200, "<items><item></item></items>"));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find("Canvas/ErrorPanel")->ActiveSelf(); }, 5));
    EXPECT_TRUE(h.Log().Contains("Configuration unusable: the document holds no item"));
}

TEST(playfakeLoader, PercentRoundsHalfToEven) {
    // Exact halves in float, so only the tie rule decides: down to 12 and 62, up to 38 and 88.
    struct Case {
        float p;
        const char* text;
    };
    for (Case c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.625f, "62%"}, Case{0.875f, "88%"},
                   Case{0.994f, "99%"}, Case{1.0f, "100%"}})
        EXPECT_EQ(playfakeLoader::PercentText(c.p), c.text) << c.p;
}

}  // namespace
