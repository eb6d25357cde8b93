// Sequence layout calls, forwarded to the timeline once the manager has handed the tween over.
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceTimeline.h"
#include "platform/tween/TweenManager.h"

namespace platform {

detail::SequenceTimeline* Sequence::Timeline() const {
    return dynamic_cast<detail::SequenceTimeline*>(Get());
}

detail::Animation* Sequence::Adopt(const TweenHandle& tween) {
    TweenManager* manager = Manager();
    return manager && Timeline() ? manager->Adopt(*this, tween) : nullptr;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (detail::Animation* child = Adopt(tween)) Timeline()->Append(child);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (detail::Animation* child = Adopt(tween)) Timeline()->Join(child);
    return *this;
}

Sequence& Sequence::Insert(double at, const TweenHandle& tween) {
    if (detail::Animation* child = Adopt(tween)) Timeline()->Insert(at, child);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto* timeline = Timeline()) timeline->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (auto* timeline = Timeline()) timeline->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (auto* timeline = Timeline()) timeline->AppendCallback(std::move(call));
    return *this;
}

double Sequence::Duration() const {
    auto* timeline = Timeline();
    return timeline ? timeline->PassDuration() : 0.0;
}

}  // namespace platform
