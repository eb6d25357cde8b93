// A tween of one value (float or Vec2) through a getter and a setter. The start value is read when the
// tween first plays, unless a from-value was given, which is applied the moment it is given. Internal to
// platform/tween; game code makes these through Tweens and holds a Tweener handle.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/tween/Animation.h"

namespace platform::detail {

template <class V>
class ValueTween : public Animation {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    ValueTween(Getter get, Setter set, V end, double duration, const allocator_type& memory = {})
        : Animation(duration, kDefaultTweenEase, memory),
          get_(std::move(get)),
          set_(std::move(set)),
          target_(end) {}

    void SetFrom(V from) {
        start_ = from;
        hasFrom_ = true;
        if (LinksAlive()) set_(from);
        if (Begun()) Aim();
    }
    // Angles in degrees: turn the short way round to the end (at most half a turn).
    void SetShortestAngle(bool on) { shortestAngle_ = on; }

protected:
    void Begin() override {
        if (!hasFrom_) start_ = get_();
        Aim();
    }

    void RenderPass(int pass, double pos) override {
        // The ends are set exactly; in between the eased value may overshoot (Back, Elastic).
        double x = RawProgress(pass, pos);
        if (x >= 1.0)
            set_(target_);
        else if (x <= 0.0)
            set_(start_);
        else
            set_(Lerp(start_, end_, EasedProgress(pass, pos)));
    }

private:
    void Aim() {
        end_ = target_;
        if constexpr (std::is_same_v<V, float>) {
            if (shortestAngle_) end_ = start_ + std::remainder(target_ - start_, 360.0f);
        }
    }

    static V Lerp(V a, V b, float t) {
        if constexpr (std::is_same_v<V, float>)
            return a + (b - a) * t;
        else
            return V::Lerp(a, b, t);
    }

    Getter get_;
    Setter set_;
    V start_{};
    V target_;  // the end asked for, set exactly when the tween arrives
    V end_{};   // the end interpolated towards (differs for the short way round)
    bool hasFrom_ = false;
    bool shortestAngle_ = false;
};

}  // namespace platform::detail
