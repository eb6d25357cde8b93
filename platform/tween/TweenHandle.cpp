// Handle look-ups through the live manager.
#include "platform/tween/TweenHandle.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform {

TweenManager* TweenHandle::Manager() const {
    return TweenManager::Find(manager_);
}

detail::Animation* TweenHandle::Get() const {
    TweenManager* manager = Manager();
    return manager ? manager->Resolve(slot_, generation_) : nullptr;
}

bool TweenHandle::IsActive() const {
    detail::Animation* a = Get();
    if (!a || !a->Active()) return false;
    detail::Animation* parent = Manager()->ParentOf(slot_, generation_);
    return !parent || parent->Active();
}

bool TweenHandle::IsPlaying() const {
    detail::Animation* a = Get();
    if (!IsActive() || !a->Playing()) return false;
    detail::Animation* parent = Manager()->ParentOf(slot_, generation_);
    return !parent || parent->Playing();
}

void TweenHandle::Kill(bool complete) {
    detail::Animation* a = Get();
    if (!a) return;
    if (Manager()->ParentOf(slot_, generation_)) {
        Log::Warning("Tween: a tween inside a sequence ends with its sequence");
        return;
    }
    if (complete)
        a->Complete();
    else
        a->Kill();
}

}  // namespace platform
