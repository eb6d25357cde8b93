/*
 * Checks how the host is read out of a web address and when that address counts as plain http to
 * another machine.
 */
#include "platform/net/UrlHost.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlHost, PlainHttpIsFlaggedOnlyForHostsOtherThanLoopback) {
    struct Case {
        const char* url;
        const char* host;
        bool flagged;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8765/config.xml", "127.0.0.1", false},
        {"http://localhost/config.xml", "localhost", false},
        {"HTTP://LocalHost:80", "localhost", false},
        {"http://[::1]:8080/c", "::1", false},
        {"http://games.example.org/config.xml?x=1", "games.example.org", true},
        {"http://127.0.0.1@evil.example/c", "evil.example", true},
        {"http://127.0.0.1.evil.example/c", "127.0.0.1.evil.example", true},
        {"https://games.example.org/config.xml", "games.example.org", false},
        {"ftp://games.example.org/x", "games.example.org", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::UrlHost(c.url), c.host) << c.url;
        EXPECT_EQ(platform::IsPlainHttpToRemoteHost(c.url), c.flagged) << c.url;
    }
}

}  // namespace
