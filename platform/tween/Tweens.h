// Making tweens: a value through a getter and a setter, sequences, delayed calls, kill by target, and the
// shortcuts for UI elements (move, scale, rotate, fade, fill). Every tween has a target it dies with,
// checked before each step. The shortcuts are templates over the members they use, so this module does
// not depend on the UI module.
//
//   Tweens::NewSequence(*this)
//       .Append(Tweens::Scale(*popup, 1.1f, 0.65).SetEase(Ease::OutBack))
//       .Append(Tweens::Scale(*popup, 1.0f, 0.2).SetEase(Ease::OutSine))
//       .OnComplete([this] { StartOpening(); });
#pragma once

#include <concepts>
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/DelayedCallHandle.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweener.h"

namespace platform {

template <class T>
concept AnchoredElement = std::derived_from<T, Trackable> && requires(T& t, const T& c, Vec2 v) {
    { c.AnchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(v);
};
template <class T>
concept LocalElement = std::derived_from<T, Trackable> && requires(T& t, const T& c, Vec2 v) {
    { c.LocalPosition() } -> std::convertible_to<Vec2>;
    t.SetLocalPosition(v);
};
template <class T>
concept ScalableElement = std::derived_from<T, Trackable> && requires(T& t, const T& c, Vec2 v) {
    { c.LocalScale() } -> std::convertible_to<Vec2>;
    t.SetLocalScale(v);
};
template <class T>
concept RotatableElement = std::derived_from<T, Trackable> && requires(T& t, const T& c, float f) {
    { c.Rotation() } -> std::convertible_to<float>;
    t.SetRotation(f);
};
template <class T>
concept ColouredElement = std::derived_from<T, Trackable> && requires(T& t, const T& c, Color colour) {
    { c.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(colour);
};
template <class T>
concept FillableElement = std::derived_from<T, Trackable> && requires(T& t, const T& c, float f) {
    { c.FillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};
template <class T>
concept AlphaGroupElement = std::derived_from<T, Trackable> && requires(T& t, const T& c, float f) {
    { c.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(f);
};

namespace Tweens {

// From the current value (read when the tween first plays) to `end` over `duration` seconds, easing
// OutQuad unless set. `target` is what the setter touches: the tween ends quietly when it is gone.
Tweener<float> To(std::function<float()> get, std::function<void(float)> set, float end, double duration,
                  const Trackable& target);
Tweener<Vec2> To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, double duration,
                 const Trackable& target);

// An empty sequence, eased linearly unless set. It ends quietly when `owner` (the component whose callbacks
// it runs) or the target of any tween in it is gone.
Sequence NewSequence(const Trackable& owner);

// Calls `call` once after `seconds` (game time; SetRealTime() for real time), unless `owner` is gone.
DelayedCallHandle DelayedCall(double seconds, std::function<void()> call, const Trackable& owner);

// Ends every tween and sequence that animates `target` or is linked to it; with `complete` each first jumps
// to its end values and runs OnComplete. Returns how many ended.
int KillTweensOf(const Trackable& target, bool complete = false);

// --- shortcuts on UI elements ---

template <AnchoredElement R>
Tweener<Vec2> MoveAnchored(R& rect, Vec2 to, double duration) {
    return To([p = &rect] { return Vec2(p->AnchoredPosition()); },
              [p = &rect](Vec2 v) { p->SetAnchoredPosition(v); }, to, duration, rect);
}
template <AnchoredElement R>
Tweener<float> MoveAnchoredX(R& rect, float x, double duration) {
    return To([p = &rect] { return Vec2(p->AnchoredPosition()).x; },
              [p = &rect](float v) {
                  p->SetAnchoredPosition({v, Vec2(p->AnchoredPosition()).y});
              },
              x, duration, rect);
}
template <AnchoredElement R>
Tweener<float> MoveAnchoredY(R& rect, float y, double duration) {
    return To([p = &rect] { return Vec2(p->AnchoredPosition()).y; },
              [p = &rect](float v) {
                  p->SetAnchoredPosition({Vec2(p->AnchoredPosition()).x, v});
              },
              y, duration, rect);
}

template <LocalElement R>
Tweener<Vec2> MoveLocal(R& rect, Vec2 to, double duration) {
    return To([p = &rect] { return Vec2(p->LocalPosition()); },
              [p = &rect](Vec2 v) { p->SetLocalPosition(v); }, to, duration, rect);
}
template <LocalElement R>
Tweener<float> MoveLocalX(R& rect, float x, double duration) {
    return To([p = &rect] { return Vec2(p->LocalPosition()).x; },
              [p = &rect](float v) {
                  p->SetLocalPosition({v, Vec2(p->LocalPosition()).y});
              },
              x, duration, rect);
}
template <LocalElement R>
Tweener<float> MoveLocalY(R& rect, float y, double duration) {
    return To([p = &rect] { return Vec2(p->LocalPosition()).y; },
              [p = &rect](float v) {
                  p->SetLocalPosition({Vec2(p->LocalPosition()).x, v});
              },
              y, duration, rect);
}

template <ScalableElement R>
Tweener<Vec2> Scale(R& rect, Vec2 to, double duration) {
    return To([p = &rect] { return Vec2(p->LocalScale()); }, [p = &rect](Vec2 v) { p->SetLocalScale(v); }, to,
              duration, rect);
}
template <ScalableElement R>
Tweener<Vec2> Scale(R& rect, float uniform, double duration) {
    return Scale(rect, Vec2(uniform, uniform), duration);
}

// Z rotation in degrees, the short way round (at most half a turn); spins use To() on an angle instead.
template <RotatableElement R>
Tweener<float> RotateZ(R& rect, float degrees, double duration) {
    return detail::ShortestAngle(To([p = &rect] { return float(p->Rotation()); },
                                    [p = &rect](float v) { p->SetRotation(v); }, degrees, duration, rect));
}

// The alpha of an image's colour; the colour's other channels are left as they are at each step.
template <ColouredElement I>
Tweener<float> Fade(I& image, float alpha, double duration) {
    return To([p = &image] { return Color(p->GetColor()).a; },
              [p = &image](float a) { p->SetColor(Color(p->GetColor()).WithAlpha(a)); }, alpha, duration,
              image);
}
template <AlphaGroupElement G>
requires(!ColouredElement<G>) Tweener<float> Fade(G& group, float alpha, double duration) {
    return To([p = &group] { return float(p->Alpha()); }, [p = &group](float a) { p->SetAlpha(a); }, alpha,
              duration, group);
}

template <FillableElement I>
Tweener<float> FillAmount(I& image, float to, double duration) {
    return To([p = &image] { return float(p->FillAmount()); }, [p = &image](float v) { p->SetFillAmount(v); },
              to, duration, image);
}

}  // namespace Tweens
}  // namespace platform
