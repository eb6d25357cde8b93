// Handle of a sequence, with the calls that lay it out. A sequence is built in the frame it is made and
// fixed once it starts; a tween put into it stops running on its own and plays as part of it. The
// sequence dies quietly when the target of any tween in it (or anything linked with SetLink) is gone.
#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"

namespace platform {

namespace detail {
class SequenceTimeline;
}

class Sequence : public FluentTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const TweenHandle& handle) : FluentTween<Sequence>(handle) {}

    // At the end of everything so far.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the element added last (a tween or an interval).
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(double at, const TweenHandle& tween);
    Sequence& AppendInterval(double seconds);
    // Moves everything so far later by `seconds`.
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> call);

    // One pass, in seconds (0 for a stale handle).
    double Duration() const;

private:
    detail::SequenceTimeline* Timeline() const;
    // Takes the tween over from the manager; null (with a warning) when it cannot go in.
    detail::Animation* Adopt(const TweenHandle& tween);
};

}  // namespace platform
