// Device services: which addresses reach the browser and how, vibration, screen size, quit and the pause
// notices reaching components.
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProcessSpawn.h"
#include "platform/testing/TestHarness.h"

using namespace platform;
using platform::testing::TestHarness;

namespace {

// Replaces the launcher with one that records its arguments and reports success, so no browser
// starts. The member order matters: device is bound from h's engine, so h has to be declared, and
// thus built, before it.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.SetUrlLauncher([this](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return true;
        });
    }
    TestHarness h;
    Device& device = Device::Of(h.GetEngine());
    std::vector<std::vector<std::string>> launches;
};

TEST_F(DeviceTest, OpenUrlRefusesAnythingButPlainHttpAndHttps) {
    // Besides foreign schemes, the list covers an address with no host, a scheme that merely
    // starts with http, a leading or inner space, and the control characters newline and 0x7F.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "http://", "ftp://example.test",
                            "httpx://example.test", " https://example.test", "https://example.test/a b",
                            "https://example.test/\nrm", "https://example.test/\x7f"}) {
        // Cleared on each pass, or the refusal logged for an earlier address would satisfy the
        // check for this one.
        h.Log().Clear();
        EXPECT_FALSE(device.OpenURL(url)) << url;
        EXPECT_TRUE(h.Log().Contains("Device: refused")) << url;
    }
    EXPECT_TRUE(launches.empty());
}

TEST_F(DeviceTest, OpenUrlPassesTheAddressAsOneArgumentWhateverItHolds) {
    const std::string tricky = "https://example.test/a;rm -rf ~&b=$(x)`y`|z";
    EXPECT_FALSE(device.OpenURL(tricky));  // the space is refused
    // Same address with its spaces encoded and quotes added. Shell characters are allowed because
    // the address travels as a single element of an argument list, which must arrive unchanged.
    const std::string shelly = "https://example.test/a;rm%20-rf%20~&b=$(x)`y`|z'\"";
    EXPECT_TRUE(device.OpenURL(shelly));
    // The scheme is matched regardless of case, but the address is handed on as written, not
    // lowercased.
    EXPECT_TRUE(device.OpenURL("HTTP://Example.test/x"));
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", shelly}));
    EXPECT_EQ(launches[1], (std::vector<std::string>{"xdg-open", "HTTP://Example.test/x"}));

    // A launcher that fails must make OpenURL return false, even for an acceptable address.
    device.SetUrlLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(device.OpenURL("https://example.test"));
}

TEST(ProcessSpawn, MissingProgramIsLoggedAndReportedAsFailure) {
    LogCapture log;
    // The failure to start has to be known before SpawnDetached returns, although the process
    // itself is detached.
    EXPECT_FALSE(SpawnDetached({"no-such-browser-program-here", "https://example.test"}));
    EXPECT_TRUE(log.Contains("Device: could not start no-such-browser-program-here"));
    EXPECT_TRUE(SpawnDetached({"true"}));
}

TEST_F(DeviceTest, VibrateLogsAndKeepAwakeIsRemembered) {
    device.Vibrate();
    EXPECT_EQ(h.Log().Count("Vibrate"), 1u);
    EXPECT_FALSE(device.ScreenKeptAwake());
    device.KeepScreenAwake();
    EXPECT_TRUE(device.ScreenKeptAwake());
}

TEST_F(DeviceTest, ScreenSizeComesFromTheWindowElseTheReference) {
    EXPECT_EQ(device.GetScreenSize(), (ScreenSize{1366, 768}));
    device.SetScreenSize(2400, 1080);
    EXPECT_EQ(device.GetScreenSize(), (ScreenSize{2400, 1080}));
    // A source that has no size, or gives 0 by 0, leads to the reference size and not to the 2400
    // by 1080 set before. Callers thus don't get a zero size to divide by.
    device.SetScreenSizeSource([] { return std::optional<ScreenSize>(); });
    EXPECT_EQ(device.GetScreenSize(), Device::kReferenceSize);
    device.SetScreenSizeSource([] { return std::optional<ScreenSize>(ScreenSize{0, 0}); });
    EXPECT_EQ(device.GetScreenSize(), Device::kReferenceSize);
}

TEST_F(DeviceTest, QuitSetsTheFlagAndRaisesOnce) {
    int raised = 0;
    auto sub = device.OnQuit().Subscribe([&] { ++raised; });
    EXPECT_FALSE(device.QuitRequested());
    device.Quit();
    // The second call must not notify subscribers again, so shutdown work hooked to OnQuit runs
    // once.
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
    EXPECT_EQ(raised, 1);
    // Of returns the same Device for the same engine, which is why state set through one reference
    // is seen through another.
    EXPECT_EQ(&Device::Of(h.GetEngine()), &device);
}

// Keeps each notice in order, so the test can check both the count and the sequence of pause and
// resume.
class PauseRecorder : public Component {
public:
    std::vector<bool> notices;

protected:
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

TEST_F(DeviceTest, PauseAndResumeNoticesReachComponents) {
    h.Register("S", [](Scene& s) { s.CreateObject("o")->AddComponent<PauseRecorder>(); });
    h.Load("S");
    h.Step();
    // Raised on the engine, not on a component: the notice has to find its way to the components
    // of the loaded scene.
    Device::RaisePause(h.GetEngine(), true);
    Device::RaisePause(h.GetEngine(), false);
    EXPECT_EQ(h.FindComponent<PauseRecorder>("o")->notices, (std::vector<bool>{true, false}));
}

}  // namespace
