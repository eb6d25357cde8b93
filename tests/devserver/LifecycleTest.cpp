/*
 * Checks that a port already in use makes a server or socket port fail to open without harming the
 * running server.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "platform/core/Log.h"

using namespace devtest;

namespace {

class LifecycleTest : public DevServerFixture {};

}  // namespace

TEST_F(LifecycleTest, PortsInUseAreRefusedWithALogLineAndTheServerRunsOn) {
    platform::LogCapture capture;
    devserver::ServerSettings settings = Settings();
    settings.port = server_.Port();
    devserver::DevServer second(settings);
    EXPECT_FALSE(second.Start());
    EXPECT_FALSE(second.Running());
    EXPECT_EQ(second.OpenSocketPort(), nullptr);

    EXPECT_EQ(server_.OpenSocketPort(server_.Port()), nullptr);
    // Of the three refusals above, only two log this line.
    EXPECT_EQ(capture.Count("cannot listen"), 2u);
    EXPECT_EQ(Json(LoginAs("demo", "demo123"))["success"], true);
}
