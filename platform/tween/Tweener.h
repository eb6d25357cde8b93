// Handle of a value tween (float or Vec2), with what only value tweens have: a from-value.
#pragma once

#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTween.h"

namespace platform {

template <class V>
class Tweener;
namespace detail {
// Marks a float tween as an angle that turns the short way round (Tweens::RotateZ).
Tweener<float> ShortestAngle(Tweener<float> tween);
}  // namespace detail

template <class V>
class Tweener : public FluentTween<Tweener<V>> {
public:
    Tweener() = default;
    explicit Tweener(const TweenHandle& handle) : FluentTween<Tweener<V>>(handle) {}

    // Runs from `from` instead of the current value; the target takes `from` at once, so nothing shows the
    // old value while a delay or an earlier part of a sequence runs.
    Tweener& From(V from) {
        if (auto* tween = dynamic_cast<detail::ValueTween<V>*>(this->Get())) tween->SetFrom(from);
        return *this;
    }

private:
    friend Tweener<float> detail::ShortestAngle(Tweener<float> tween);
};

}  // namespace platform
