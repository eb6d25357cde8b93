// The timing shared by tweens and sequences: delay, passes (loops, restart or yoyo), the ease over a pass,
// callbacks and the life tokens it is linked to. Time is pushed in by the caller; leftover time at the end of
// a pass runs on into the next, so one long step lands where many short ones do. Subclasses say what a
// position within a pass looks like. Internal to platform/tween: game code holds handles, not these.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType {
    Restart,  // every pass runs from the start again
    Yoyo,     // every second pass runs backwards
};

namespace detail {

class Animation {
public:
    // The manager makes animations in its pool; their lists use the same pool.
    using allocator_type = std::pmr::polymorphic_allocator<>;

    Animation(double duration, Ease ease, const allocator_type& memory = {})
        : duration_(duration), ease_(ease), links_(memory) {}
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // --- settings (timing is fixed once the animation has started or joined a sequence) ---
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(double seconds);
    // count: passes to play (1 = once); -1 plays without end.
    void SetLoops(int count, LoopType type);
    void SetRealTime(bool realTime) { realTime_ = realTime; }
    bool RealTime() const { return realTime_; }
    void AddLink(const Trackable& target);
    void OnComplete(std::function<void()> call) { onComplete_ = std::move(call); }
    void OnUpdate(std::function<void()> call) { onUpdate_ = std::move(call); }
    void OnKill(std::function<void()> call) { onKill_ = std::move(call); }

    // --- state ---
    bool Active() const { return state_ == State::Waiting || state_ == State::Playing; }
    // Past its delay and moving.
    bool Playing() const { return state_ == State::Playing; }
    bool Endless() const { return loops_ < 0; }
    bool TimingLocked() const { return timingLocked_ || state_ != State::Waiting; }
    void LockTiming() { timingLocked_ = true; }
    // False once anything it animates or is linked to is gone.
    virtual bool LinksAlive() const;
    virtual bool LinkedTo(const void* target) const;
    // Delay plus every pass; an endless animation counts one pass.
    double Length() const;
    double PassDuration() const { return duration_; }

    // --- driving a top-level animation ---
    void Advance(double dt);
    // Jumps to the end of the last pass (the current one when endless) and completes.
    void Complete();
    // Ends now; OnKill runs, OnComplete does not.
    void Kill();
    // Ends without any callback, because what it would touch is gone.
    void DieQuietly() { state_ = State::Dead; }

    // --- driving an animation inside a sequence, by its own local time in [0, Length()] ---
    // Returns false (and touches nothing) when its links are gone.
    bool Seek(double localTime);
    // Back to the start of its first pass, without callbacks (a sequence restarting).
    bool Rewind();
    // A new pass of the sequence begins where this one already stands (yoyo turning forward again).
    void ClearCompletion() { completedInParent_ = false; }
    bool Begun() const { return begun_; }

protected:
    // First time it plays: take start values.
    virtual void Begin() {}
    // A new pass starts (after the first).
    virtual void BeginPass(int /*pass*/) {}
    // Shows position `pos` (0 to the pass duration) of pass `pass`.
    virtual void RenderPass(int pass, double pos) = 0;

    bool ForwardPass(int pass) const { return loopType_ == LoopType::Restart || pass % 2 == 0; }
    // Progress through a pass in [0, 1], running backwards on the yoyo's return passes.
    double RawProgress(int pass, double pos) const;
    // The same through the ease; Back and Elastic leave [0, 1] on the way.
    float EasedProgress(int pass, double pos) const;

    // Runs a stored callback; the callback may replace or clear itself, or end this animation.
    static void Fire(std::function<void()>& call);

    double duration_;
    Ease ease_;

private:
    enum class State { Waiting, Playing, Completed, Killed, Dead };
    struct Link {
        const void* id;
        std::weak_ptr<char> life;
    };

    void StartPlaying();
    void Run(double dt);
    void Finish();
    int PassCount() const { return loops_ < 0 ? 1 : loops_; }
    int LastPass() const { return loops_ < 0 ? pass_ : loops_ - 1; }

    State state_ = State::Waiting;
    double delay_ = 0;
    double delayLeft_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool realTime_ = false;
    bool timingLocked_ = false;
    bool begun_ = false;
    bool completedInParent_ = false;
    int pass_ = 0;
    double pos_ = 0;
    std::pmr::vector<Link> links_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onKill_;
};

}  // namespace detail
}  // namespace platform
