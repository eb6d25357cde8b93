// The engine's tweens: one manager per engine, a frame system in the tween phase that steps every running
// tween and sequence by the game time since its last step (real time for those on real time). It owns every
// animation in generation-checked slots, so a handle to a finished or killed one reads as gone. Animations
// and their lists live in the manager's pool: one made after another has ended reuses its memory, so a game
// that keeps starting tweens makes no heap allocation once its busiest moment has passed.
// Tweens made while the manager steps (in a callback) start stepping on the next frame.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory_resource>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/Animation.h"

namespace platform {

class TweenHandle;

class TweenManager : public FrameSystem {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager, made on first use; null (with an error line) without an engine.
    static TweenManager* ForCurrentEngine();
    // The manager a handle was made by, while it lives.
    static TweenManager* Find(uint64_t serial);

    void StepFrame(Engine& engine, double dt) override;

    // Makes an animation in the pool (its lists use the pool too) and takes it on.
    template <std::derived_from<detail::Animation> T, class... Args>
    std::pair<TweenHandle, T*> Make(Args&&... args) {
        std::pmr::polymorphic_allocator<> allocator(&memory_);
        T* animation = allocator.new_object<T>(std::forward<Args>(args)...);
        return {Add(animation, sizeof(T), alignof(T)), animation};
    }
    // The animation behind a handle; null once it is gone or its slot reused.
    detail::Animation* Resolve(uint32_t slot, uint32_t generation) const;
    // The sequence a tween was put into, or null.
    detail::Animation* ParentOf(uint32_t slot, uint32_t generation) const;
    // Hands a tween that has not started to a sequence, which drives it from then on.
    detail::Animation* Adopt(const TweenHandle& sequence, const TweenHandle& tween);

    // Every running tween and sequence that animates or is linked to `target`; with `complete` they jump to
    // their end values and their OnComplete runs. Returns how many ended.
    int KillTweensOf(const Trackable& target, bool complete);
    // Running (not yet ended) top-level tweens and sequences.
    size_t ActiveCount() const;
    // Memory blocks the pool has taken from the heap so far; flat while tweens come and go.
    size_t HeapBlocks() const { return heap_.blocks; }

private:
    // Counts what the pool takes from the heap.
    struct CountedHeap : std::pmr::memory_resource {
        size_t blocks = 0;
        void* do_allocate(size_t bytes, size_t align) override;
        void do_deallocate(void* p, size_t bytes, size_t align) override;
        bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
    };
    struct Slot {
        detail::Animation* animation = nullptr;
        size_t bytes = 0;
        size_t align = 0;
        uint32_t generation = 1;
        int64_t parent = -1;
        std::vector<uint32_t> children;
    };

    TweenHandle Add(detail::Animation* animation, size_t bytes, size_t align);
    void Destroy(Slot& slot);
    void MergeAdded();
    void Collect();
    void Free(uint32_t slot);

    CountedHeap heap_;
    std::pmr::unsynchronized_pool_resource memory_;  // declared before the slots: outlives what they hold
    uint64_t serial_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> running_;  // top-level animations in the order they were made
    std::vector<uint32_t> added_;    // made since the last merge
    bool haveTime_ = false;
    double lastGameTime_ = 0;
    double lastRealTime_ = 0;
};

}  // namespace platform
