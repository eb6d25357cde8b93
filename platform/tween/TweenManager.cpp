// Slots, the per-frame step and kill by target.
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/SequenceTimeline.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
namespace {
// One engine runs at a time, so one manager lives at a time; handles find it by serial, which keeps a
// handle kept past its engine harmless.
TweenManager* liveManager = nullptr;
uint64_t nextSerial = 1;
}  // namespace

void* TweenManager::CountedHeap::do_allocate(size_t bytes, size_t align) {
    ++blocks;
    return std::pmr::new_delete_resource()->allocate(bytes, align);
}

void TweenManager::CountedHeap::do_deallocate(void* p, size_t bytes, size_t align) {
    std::pmr::new_delete_resource()->deallocate(p, bytes, align);
}

TweenManager::TweenManager() : memory_(&heap_), serial_(nextSerial++) {
    liveManager = this;
    // Room for a busy scene's tweens, so a burst of new ones does not grow the lists in a frame of play.
    constexpr size_t kRoom = 256;
    slots_.reserve(kRoom);
    freeSlots_.reserve(kRoom);
    running_.reserve(kRoom);
    added_.reserve(kRoom);
}

TweenManager::~TweenManager() {
    if (liveManager == this) liveManager = nullptr;
    for (Slot& slot : slots_) Destroy(slot);
}

void TweenManager::Destroy(Slot& slot) {
    if (!slot.animation) return;
    detail::Animation* animation = std::exchange(slot.animation, nullptr);
    animation->~Animation();
    memory_.deallocate(animation, slot.bytes, slot.align);
}

TweenManager* TweenManager::ForCurrentEngine() {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Tween: no running engine, the tween is not made");
        return nullptr;
    }
    return &engine->System<TweenManager>(Phase::Tweens);
}

TweenManager* TweenManager::Find(uint64_t serial) {
    return liveManager && liveManager->serial_ == serial ? liveManager : nullptr;
}

TweenHandle TweenManager::Add(detail::Animation* animation, size_t bytes, size_t align) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].animation = animation;
    slots_[index].bytes = bytes;
    slots_[index].align = align;
    added_.push_back(index);
    return TweenHandle(serial_, index, slots_[index].generation);
}

detail::Animation* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].animation;
}

detail::Animation* TweenManager::ParentOf(uint32_t slot, uint32_t generation) const {
    if (!Resolve(slot, generation) || slots_[slot].parent < 0) return nullptr;
    return slots_[static_cast<size_t>(slots_[slot].parent)].animation;
}

detail::Animation* TweenManager::Adopt(const TweenHandle& sequence, const TweenHandle& tween) {
    detail::Animation* parent = Resolve(sequence.slot_, sequence.generation_);
    detail::Animation* child = Resolve(tween.slot_, tween.generation_);
    if (!parent || !child || !parent->Active() || !child->Active()) {
        Log::Warning("Tween: a sequence or tween that has ended cannot be joined");
        return nullptr;
    }
    if (parent->TimingLocked()) {
        Log::Warning("Tween: a sequence cannot change once it has started");
        return nullptr;
    }
    if (child == parent || slots_[tween.slot_].parent >= 0 || child->TimingLocked() ||
        dynamic_cast<detail::SequenceTimeline*>(child)) {
        Log::Warning("Tween: only a tween that has not started and is in no sequence can go into one");
        return nullptr;
    }
    if (child->Endless()) Log::Warning("Tween: an endless tween inside a sequence plays one pass");
    slots_[tween.slot_].parent = sequence.slot_;
    slots_[sequence.slot_].children.push_back(tween.slot_);
    return child;
}

void TweenManager::StepFrame(Engine& engine, double dt) {
    // Time since the last step, read from the clock as every wait is, so time the clock moved between
    // frames counts too. The first step has nothing to measure against and takes the frame's delta.
    const FrameClock& clock = engine.Clock();
    double gameDt = haveTime_ ? std::max(0.0, clock.Time() - lastGameTime_) : dt;
    double realDt = haveTime_ ? std::max(0.0, clock.RealtimeSinceStartup() - lastRealTime_) : dt;
    haveTime_ = true;
    lastGameTime_ = clock.Time();
    lastRealTime_ = clock.RealtimeSinceStartup();

    MergeAdded();  // made earlier this frame: they see this frame's time
    for (size_t i = 0; i < running_.size(); ++i) {
        const Slot& slot = slots_[running_[i]];
        detail::Animation* animation = slot.animation;
        if (!animation || slot.parent >= 0) continue;
        animation->Advance(animation->RealTime() ? realDt : gameDt);
    }
    Collect();
}

void TweenManager::MergeAdded() {
    for (uint32_t index : added_)
        if (slots_[index].parent < 0) running_.push_back(index);
    added_.clear();
}

void TweenManager::Collect() {
    std::erase_if(running_, [&](uint32_t index) {
        Slot& slot = slots_[index];
        if (slot.parent >= 0) return true;  // a sequence drives it now
        if (slot.animation && slot.animation->Active()) return false;
        Free(index);
        return true;
    });
}

void TweenManager::Free(uint32_t index) {
    Slot& slot = slots_[index];
    for (uint32_t child : slot.children) Free(child);
    Destroy(slot);
    slot.children.clear();
    slot.parent = -1;
    ++slot.generation;
    freeSlots_.push_back(index);
}

int TweenManager::KillTweensOf(const Trackable& target, bool complete) {
    const void* id = &target;
    int ended = 0;
    auto visit = [&](uint32_t index) {
        detail::Animation* animation = slots_[index].animation;
        if (!animation || slots_[index].parent >= 0 || !animation->Active() || !animation->LinkedTo(id))
            return;
        if (complete)
            animation->Complete();
        else
            animation->Kill();
        ++ended;
    };
    // Tweens made by the callbacks that run here are not among those asked for.
    const size_t running = running_.size();
    const size_t added = added_.size();
    for (size_t i = 0; i < running; ++i) visit(running_[i]);
    for (size_t i = 0; i < added; ++i) visit(added_[i]);
    return ended;
}

size_t TweenManager::ActiveCount() const {
    auto active = [&](uint32_t index) {
        const Slot& slot = slots_[index];
        return slot.parent < 0 && slot.animation && slot.animation->Active();
    };
    return std::count_if(running_.begin(), running_.end(), active) +
           std::count_if(added_.begin(), added_.end(), active);
}

}  // namespace platform
