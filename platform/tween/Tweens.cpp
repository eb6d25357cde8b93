// The factories behind Tweens.h: they make the animation and hand it to the running engine's manager.
#include "platform/tween/Tweens.h"

#include "platform/tween/SequenceTimeline.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace platform {
namespace {

// An animation of zero length that draws nothing. DelayedCall uses it for its delay and its
// completion callback alone.
class Pause : public detail::Animation {
public:
    // Make() builds through a polymorphic_allocator, which supplies this last argument itself, so
    // callers pass none.
    explicit Pause(const allocator_type& memory = {}) : Animation(0, Ease::Linear, memory) {}

protected:
    void RenderPass(int, double) override {}
};

template <class V>
Tweener<V> MakeValueTween(std::function<V()> get, std::function<void(V)> set, V end, double duration,
                          const Trackable& target) {
    TweenManager* manager = TweenManager::ForCurrentEngine();
    if (!manager) return {};
    // A negative duration counts as zero: -0.5 becomes 0.
    auto [handle, tween] =
        manager->Make<detail::ValueTween<V>>(std::move(get), std::move(set), end, std::max(0.0, duration));
    // KillTweensOf finds the tween by this link, and SetFrom checks it before calling the setter.
    tween->AddLink(target);
    return Tweener<V>(handle);
}

}  // namespace

// The flag takes effect when the tween next aims, on beginning, so it must be set before then.
// From 350 to 10 the remainder of -340 by 360 is 20, so it eases towards 370 and sets exactly 10
// on arrival.
Tweener<float> detail::ShortestAngle(Tweener<float> tween) {
    if (auto* value = dynamic_cast<detail::ValueTween<float>*>(tween.Get())) value->SetShortestAngle(true);
    return tween;
}

namespace Tweens {

Tweener<float> To(std::function<float()> get, std::function<void(float)> set, float end, double duration,
                  const Trackable& target) {
    return MakeValueTween<float>(std::move(get), std::move(set), end, duration, target);
}

Tweener<Vec2> To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, double duration,
                 const Trackable& target) {
    return MakeValueTween<Vec2>(std::move(get), std::move(set), end, duration, target);
}

Sequence NewSequence(const Trackable& owner) {
    TweenManager* manager = TweenManager::ForCurrentEngine();
    if (!manager) return {};
    auto [handle, sequence] = manager->Make<detail::SequenceTimeline>();
    sequence->AddLink(owner);
    return Sequence(handle);
}

DelayedCallHandle DelayedCall(double seconds, std::function<void()> call, const Trackable& owner) {
    TweenManager* manager = TweenManager::ForCurrentEngine();
    if (!manager) return {};
    // The new animation waits in the manager's added list until a later step merges it, so it
    // cannot advance before the link, delay and callback below are set.
    auto [handle, pause] = manager->Make<Pause>();
    pause->AddLink(owner);
    pause->SetDelay(seconds);
    pause->OnComplete(std::move(call));
    return DelayedCallHandle(handle);
}

int KillTweensOf(const Trackable& target, bool complete) {
    TweenManager* manager = TweenManager::ForCurrentEngine();
    // Without an engine nothing can be running, so the count is 0.
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace Tweens
}  // namespace platform
