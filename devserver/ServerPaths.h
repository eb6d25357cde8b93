// The paths the configuration document points at. Routes are registered under these, and tests
// name them to set faults and read the request log.
#pragma once

#include <string_view>

namespace devserver::paths {

inline constexpr std::string_view kConfig = "/config.xml";
inline constexpr std::string_view kLogin = "/room/login";
inline constexpr std::string_view kPlayerDetails = "/player/details";
inline constexpr std::string_view kPasswordChange = "/room/lock";
inline constexpr std::string_view kLogout = "/player/out";
inline constexpr std::string_view kTimeAdjust = "/take/time_adj";
inline constexpr std::string_view kTakeStart = "/take/start";
inline constexpr std::string_view kTakeBet = "/take/buy_coupon";
inline constexpr std::string_view kTakeWin = "/take/win";
inline constexpr std::string_view kTakeClaim = "/take/prize_take";
inline constexpr std::string_view kSmartStart = "/smart/init";
inline constexpr std::string_view kSmartBet = "/smart/buy";
inline constexpr std::string_view kBuild = "/build/latest";
// Where the items the client must not use point, so a client that picks one is caught at once.
inline constexpr std::string_view kDecoyPrefix = "/decoy";

}  // namespace devserver::paths
