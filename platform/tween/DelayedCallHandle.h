// Handle of a delayed call made by Tweens::DelayedCall: the shared settings only (real time, link, kill).
#pragma once

#include "platform/tween/TweenHandle.h"

namespace platform {

class DelayedCallHandle : public FluentTween<DelayedCallHandle> {
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(const TweenHandle& handle) : FluentTween<DelayedCallHandle>(handle) {}
};

}  // namespace platform
