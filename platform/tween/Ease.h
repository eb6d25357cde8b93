// Easing curves: pure functions of normalised time t in [0, 1] that map 0 to 0 and 1 to 1, looked up by
// enum or by name ("OutBack"). The curves come from tweeny's easing functions; this module only adapts their
// (position, start, end) form and guards the ends where tweeny's formulas do not reach 0 and 1 exactly.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A tween without an ease of its own uses this one; a sequence's own time runs linear unless set.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;

// The curve's value at t; t is held to [0, 1] first. Back and Elastic leave [0, 1] in between.
float EaseValue(Ease ease, float t);

std::string_view EaseName(Ease ease);
// Exact, case-sensitive names as the enum spells them; nullopt for anything else.
std::optional<Ease> FindEase(std::string_view name);
// Like FindEase, but an unknown name logs a warning and gives Linear.
Ease EaseByName(std::string_view name);

// The keyframe ease-in-out curve from (0, 0) to (1, 1) with flat ends: 3t^2 - 2t^3, t held to [0, 1].
float EaseInOutCurve(float t);

}  // namespace platform
