// Delay, passes and callbacks of one animation, stepped by pushed-in time.
#include "platform/tween/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform::detail {
namespace {
// Sums of frame deltas drift by a few ulps; a pass of exactly N frames must still end on the Nth.
constexpr double kTimeEpsilon = 1e-9;
// A step that spans more passes than this (a frame after hours in the background) skips whole passes
// instead of playing each one; their callbacks do not run.
constexpr int kMaxPassesPerStep = 1000;
}  // namespace

void Animation::SetDelay(double seconds) {
    if (TimingLocked()) {
        Log::Warning("Tween: delay ignored, the tween has started or is in a sequence");
        return;
    }
    delay_ = delayLeft_ = std::max(0.0, seconds);
}

void Animation::SetLoops(int count, LoopType type) {
    if (TimingLocked()) {
        Log::Warning("Tween: loops ignored, the tween has started or is in a sequence");
        return;
    }
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void Animation::AddLink(const Trackable& target) {
    links_.push_back({&target, target.LifeToken()});
}

bool Animation::LinksAlive() const {
    return std::none_of(links_.begin(), links_.end(), [](const Link& l) { return l.life.expired(); });
}

bool Animation::LinkedTo(const void* target) const {
    return std::any_of(links_.begin(), links_.end(), [&](const Link& l) { return l.id == target; });
}

double Animation::Length() const {
    return delay_ + duration_ * PassCount();
}

double Animation::RawProgress(int pass, double pos) const {
    double p = duration_ <= kTimeEpsilon ? 1.0 : std::clamp(pos / duration_, 0.0, 1.0);
    return ForwardPass(pass) ? p : 1.0 - p;
}

float Animation::EasedProgress(int pass, double pos) const {
    return EaseValue(ease_, static_cast<float>(RawProgress(pass, pos)));
}

void Animation::Fire(std::function<void()>& call) {
    if (!call) return;
    auto running = std::move(call);
    call = nullptr;
    running();
    if (!call) call = std::move(running);
}

// --- top level ---

void Animation::Advance(double dt) {
    if (!Active()) return;
    if (!LinksAlive()) {
        DieQuietly();
        return;
    }
    if (delayLeft_ > 0) {
        if (dt + kTimeEpsilon < delayLeft_) {
            delayLeft_ -= dt;
            return;
        }
        dt = std::max(0.0, dt - delayLeft_);
        delayLeft_ = 0;
    }
    if (state_ == State::Waiting) {
        StartPlaying();
        if (!Active()) return;
    }
    Run(dt);
}

void Animation::StartPlaying() {
    state_ = State::Playing;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
}

void Animation::Run(double dt) {
    if (duration_ <= kTimeEpsilon) {  // an instant shows its last pass at once
        pass_ = LastPass();
        pos_ = duration_;
        RenderPass(pass_, pos_);
        if (Active()) Finish();
        return;
    }
    int passesThisStep = 0;
    while (true) {
        double left = duration_ - pos_;
        if (dt + kTimeEpsilon < left) {
            pos_ += dt;
            RenderPass(pass_, pos_);
            if (Active()) Fire(onUpdate_);
            return;
        }
        // The pass ends inside this step; what is left of the step runs on into the next pass.
        dt = std::max(0.0, dt - left);
        pos_ = duration_;
        RenderPass(pass_, pos_);
        if (!Active()) return;
        if (loops_ >= 0 && pass_ + 1 >= loops_) {
            Finish();
            return;
        }
        ++pass_;
        pos_ = 0;
        if (++passesThisStep > kMaxPassesPerStep) {
            auto skip = static_cast<int64_t>(dt / duration_);
            if (loopType_ == LoopType::Yoyo) skip -= skip % 2;
            if (loops_ >= 0) skip = std::min<int64_t>(skip, loops_ - 1 - pass_);
            pass_ += static_cast<int>(skip);
            dt -= static_cast<double>(skip) * duration_;
        }
        BeginPass(pass_);
        if (!Active()) return;
    }
}

void Animation::Finish() {
    state_ = State::Completed;
    Fire(onUpdate_);
    Fire(onComplete_);
    Fire(onKill_);
}

void Animation::Complete() {
    if (!Active()) return;
    if (!LinksAlive()) {
        DieQuietly();
        return;
    }
    delayLeft_ = 0;
    if (state_ == State::Waiting) {
        StartPlaying();
        if (!Active()) return;
    }
    int last = LastPass();
    if (pass_ != last) {
        RenderPass(pass_, duration_);
        if (!Active()) return;
        pass_ = last;
        BeginPass(pass_);
        if (!Active()) return;
    }
    pos_ = duration_;
    RenderPass(pass_, pos_);
    if (Active()) Finish();
}

void Animation::Kill() {
    if (!Active()) return;
    state_ = State::Killed;
    Fire(onKill_);
}

// --- inside a sequence ---

bool Animation::Seek(double localTime) {
    if (!LinksAlive()) return false;
    state_ = State::Playing;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    double t = std::max(0.0, localTime - delay_);
    int pass = PassCount() - 1;
    double pos = duration_;
    if (duration_ > kTimeEpsilon) {
        pass = std::min(static_cast<int>(t / duration_), PassCount() - 1);
        pos = std::min(duration_, t - pass * duration_);
    }
    pass_ = pass;
    pos_ = pos;
    RenderPass(pass, pos);
    Fire(onUpdate_);
    if (localTime + kTimeEpsilon >= Length() && !completedInParent_) {
        completedInParent_ = true;
        Fire(onComplete_);
    }
    return true;
}

bool Animation::Rewind() {
    completedInParent_ = false;
    if (!begun_) return true;
    if (!LinksAlive()) return false;
    pass_ = 0;
    pos_ = 0;
    RenderPass(0, 0);
    return true;
}

}  // namespace platform::detail
