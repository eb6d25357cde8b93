// Easing curves on top of tweeny's easing functions, evaluated from 0 to 1.
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

using tweeny::easing;

template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// tweeny's exponential curves stop 2^-10 short of their ends; the curve is defined to meet them exactly.
float ExpoEnds(float t, float value) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return value;
}

struct NamedEase {
    Ease ease;
    std::string_view name;
};

constexpr std::array kNames{
    NamedEase{Ease::Linear, "Linear"},           NamedEase{Ease::InSine, "InSine"},
    NamedEase{Ease::OutSine, "OutSine"},         NamedEase{Ease::InOutSine, "InOutSine"},
    NamedEase{Ease::InQuad, "InQuad"},           NamedEase{Ease::OutQuad, "OutQuad"},
    NamedEase{Ease::InOutQuad, "InOutQuad"},     NamedEase{Ease::InCubic, "InCubic"},
    NamedEase{Ease::OutCubic, "OutCubic"},       NamedEase{Ease::InOutCubic, "InOutCubic"},
    NamedEase{Ease::InQuart, "InQuart"},         NamedEase{Ease::OutQuart, "OutQuart"},
    NamedEase{Ease::InOutQuart, "InOutQuart"},   NamedEase{Ease::InQuint, "InQuint"},
    NamedEase{Ease::OutQuint, "OutQuint"},       NamedEase{Ease::InOutQuint, "InOutQuint"},
    NamedEase{Ease::InExpo, "InExpo"},           NamedEase{Ease::OutExpo, "OutExpo"},
    NamedEase{Ease::InOutExpo, "InOutExpo"},     NamedEase{Ease::InCirc, "InCirc"},
    NamedEase{Ease::OutCirc, "OutCirc"},         NamedEase{Ease::InOutCirc, "InOutCirc"},
    NamedEase{Ease::InBack, "InBack"},           NamedEase{Ease::OutBack, "OutBack"},
    NamedEase{Ease::InOutBack, "InOutBack"},     NamedEase{Ease::InElastic, "InElastic"},
    NamedEase{Ease::OutElastic, "OutElastic"},   NamedEase{Ease::InOutElastic, "InOutElastic"},
    NamedEase{Ease::InBounce, "InBounce"},       NamedEase{Ease::OutBounce, "OutBounce"},
    NamedEase{Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return Run(easing::linear, t);
        case Ease::InSine:
            return Run(easing::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(easing::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(easing::sinusoidalInOut, t);
        case Ease::InQuad:
            return Run(easing::quadraticIn, t);
        case Ease::OutQuad:
            return Run(easing::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(easing::quadraticInOut, t);
        case Ease::InCubic:
            return Run(easing::cubicIn, t);
        case Ease::OutCubic:
            return Run(easing::cubicOut, t);
        case Ease::InOutCubic:
            return Run(easing::cubicInOut, t);
        case Ease::InQuart:
            return Run(easing::quarticIn, t);
        case Ease::OutQuart:
            return Run(easing::quarticOut, t);
        case Ease::InOutQuart:
            return Run(easing::quarticInOut, t);
        case Ease::InQuint:
            return Run(easing::quinticIn, t);
        case Ease::OutQuint:
            return Run(easing::quinticOut, t);
        case Ease::InOutQuint:
            return Run(easing::quinticInOut, t);
        case Ease::InExpo:
            return ExpoEnds(t, Run(easing::exponentialIn, t));
        case Ease::OutExpo:
            return ExpoEnds(t, Run(easing::exponentialOut, t));
        case Ease::InOutExpo:
            return ExpoEnds(t, Run(easing::exponentialInOut, t));
        case Ease::InCirc:
            return Run(easing::circularIn, t);
        case Ease::OutCirc:
            return Run(easing::circularOut, t);
        case Ease::InOutCirc:
            return Run(easing::circularInOut, t);
        case Ease::InBack:
            return Run(easing::backIn, t);  // overshoot 1.70158
        case Ease::OutBack:
            return Run(easing::backOut, t);
        case Ease::InOutBack:
            return Run(easing::backInOut, t);
        case Ease::InElastic:
            return Run(easing::elasticIn, t);
        case Ease::OutElastic:
            return Run(easing::elasticOut, t);
        case Ease::InOutElastic:
            return Run(easing::elasticInOut, t);
        case Ease::InBounce:
            return Run(easing::bounceIn, t);
        case Ease::OutBounce:
            return Run(easing::bounceOut, t);
        case Ease::InOutBounce:
            return Run(easing::bounceInOut, t);
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& entry : kNames)
        if (entry.ease == ease) return entry.name;
    return "Linear";
}

std::optional<Ease> FindEase(std::string_view name) {
    for (const auto& entry : kNames)
        if (entry.name == name) return entry.ease;
    return std::nullopt;
}

Ease EaseByName(std::string_view name) {
    if (auto ease = FindEase(name)) return *ease;
    Log::Warning("Tween: unknown easing '" + std::string(name) + "', using Linear");
    return Ease::Linear;
}

float EaseInOutCurve(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace platform
