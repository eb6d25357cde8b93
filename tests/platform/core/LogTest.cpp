/*
 * Checks that a LogCapture keeps lines in call order with their levels.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

using namespace platform;

TEST(Log, CaptureRecordsLinesInOrderWithLevels) {
    LogCapture capture;
    Log::Info("first");
    Log::Warning("second");
    Log::Error("third");
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "second");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    // "first" and "third" contain "ir" and "second" does not, so the substring count is 2.
    EXPECT_EQ(capture.Count("ir"), 2u);
}
