// Handles to tweens and sequences: a manager serial, a slot and a generation. A handle to a tween that has
// ended (or whose engine is gone) reads as inactive and every call on it does nothing, so components keep
// handles as plain members. FluentTween adds the settings every kind shares, returning the handle's own type
// so calls chain: Tweens::Scale(rect, 1, 0.4).SetEase(Ease::OutBack).OnComplete(...).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

namespace platform {

class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;

    // Not ended yet (it may still be in its delay).
    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;
    // Ends it; with `complete` it first jumps to its end values and runs OnComplete. A tween inside a
    // sequence ends with its sequence, not on its own.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenManager;
    TweenHandle(uint64_t manager, uint32_t slot, uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}

    detail::Animation* Get() const;
    TweenManager* Manager() const;

private:
    uint64_t manager_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class Self>
class FluentTween : public TweenHandle {
public:
    Self& SetEase(Ease ease) {
        return Apply([&](detail::Animation& a) { a.SetEase(ease); });
    }
    // By name ("OutBack"); an unknown name logs a warning and gives Linear.
    Self& SetEase(std::string_view name) { return SetEase(EaseByName(name)); }
    // Delay and loops are fixed once the tween starts or goes into a sequence.
    Self& SetDelay(double seconds) {
        return Apply([&](detail::Animation& a) { a.SetDelay(seconds); });
    }
    // count passes (1 = once), or -1 without end.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Apply([&](detail::Animation& a) { a.SetLoops(count, type); });
    }
    // Steps by real time instead of game time; inside a sequence the sequence's choice counts.
    Self& SetRealTime(bool realTime = true) {
        return Apply([&](detail::Animation& a) { a.SetRealTime(realTime); });
    }
    // Also ends, quietly, when `target` is gone; KillTweensOf(target) finds it.
    Self& SetLink(const Trackable& target) {
        return Apply([&](detail::Animation& a) { a.AddLink(target); });
    }
    Self& OnComplete(std::function<void()> call) {
        return Apply([&](detail::Animation& a) { a.OnComplete(std::move(call)); });
    }
    // After every step that moved it.
    Self& OnUpdate(std::function<void()> call) {
        return Apply([&](detail::Animation& a) { a.OnUpdate(std::move(call)); });
    }
    // When it ends by a kill or by completing (after OnComplete); not when it dies with its target.
    Self& OnKill(std::function<void()> call) {
        return Apply([&](detail::Animation& a) { a.OnKill(std::move(call)); });
    }

protected:
    FluentTween() = default;
    explicit FluentTween(const TweenHandle& handle) : TweenHandle(handle) {}

private:
    template <class F>
    Self& Apply(F&& change) {
        if (detail::Animation* a = Get()) change(*a);
        return static_cast<Self&>(*this);
    }
};

}  // namespace platform
