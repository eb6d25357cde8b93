// Colours and sizes shared by every scene builder, so the screens read as one client.
#pragma once

#include "platform/core/Math.h"

namespace style {

using platform::Color;
using platform::Vec2;

inline constexpr Vec2 kReference{1366, 768};

inline constexpr Color kBackground = Color::FromBytes(18, 24, 38);
inline constexpr Color kPanel = Color::FromBytes(32, 42, 64);
inline constexpr Color kPanelBorder = Color::FromBytes(86, 104, 142);
inline constexpr Color kFelt = Color::FromBytes(18, 92, 54);
inline constexpr Color kFeltLine = Color::FromBytes(226, 232, 220);
inline constexpr Color kText = Color::FromBytes(240, 242, 248);
inline constexpr Color kMutedText = Color::FromBytes(170, 180, 200);
inline constexpr Color kAccent = Color::FromBytes(246, 190, 60);
inline constexpr Color kButton = Color::FromBytes(52, 112, 196);
inline constexpr Color kButtonText = Color::FromBytes(255, 255, 255);
inline constexpr Color kDanger = Color::FromBytes(206, 62, 62);
inline constexpr Color kSuccess = Color::FromBytes(64, 176, 96);
inline constexpr Color kRed = Color::FromBytes(196, 34, 34);
inline constexpr Color kBlack = Color::FromBytes(24, 24, 28);
inline constexpr Color kGreen = Color::FromBytes(20, 140, 60);
inline constexpr Color kShade = Color{0, 0, 0, 0.6f};

inline constexpr int kTitleSize = 40;
inline constexpr int kHeadingSize = 28;
inline constexpr int kBodySize = 22;
inline constexpr int kSmallSize = 16;
// The smallest a message from the server is shrunk to so that it fits its box.
inline constexpr float kMessageFloor = 11;
inline constexpr Vec2 kButtonSize{220, 64};

}  // namespace style
