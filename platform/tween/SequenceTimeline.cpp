// Laying out a sequence and showing a timeline position in it.
#include "platform/tween/SequenceTimeline.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform::detail {
namespace {
constexpr double kTimeEpsilon = 1e-9;

bool Refuse(const Animation& sequence) {
    if (!sequence.TimingLocked()) return false;
    Log::Warning("Tween: a sequence cannot change once it has started");
    return true;
}
}  // namespace

void SequenceTimeline::Place(double at, Animation* tween) {
    tween->LockTiming();
    items_.push_back({at, tween, nullptr});
    duration_ = std::max(duration_, at + tween->Length());
}

void SequenceTimeline::Append(Animation* tween) {
    if (Refuse(*this)) return;
    lastStart_ = duration_;
    Place(duration_, tween);
}

void SequenceTimeline::Join(Animation* tween) {
    if (Refuse(*this)) return;
    Place(lastStart_, tween);
}

void SequenceTimeline::Insert(double at, Animation* tween) {
    if (Refuse(*this)) return;
    lastStart_ = std::max(0.0, at);
    Place(lastStart_, tween);
}

void SequenceTimeline::AppendInterval(double seconds) {
    if (Refuse(*this)) return;
    lastStart_ = duration_;
    duration_ += std::max(0.0, seconds);
}

void SequenceTimeline::PrependInterval(double seconds) {
    if (Refuse(*this)) return;
    seconds = std::max(0.0, seconds);
    for (auto& item : items_) item.start += seconds;
    duration_ += seconds;
    lastStart_ = 0;
}

void SequenceTimeline::AppendCallback(std::function<void()> call) {
    if (Refuse(*this)) return;
    items_.push_back({duration_, nullptr, std::move(call)});
}

bool SequenceTimeline::LinksAlive() const {
    return Animation::LinksAlive() && std::all_of(items_.begin(), items_.end(), [](const Item& item) {
               return !item.tween || item.tween->LinksAlive();
           });
}

bool SequenceTimeline::LinkedTo(const void* target) const {
    return Animation::LinkedTo(target) || std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
               return item.tween && item.tween->LinkedTo(target);
           });
}

void SequenceTimeline::Begin() {
    // Timeline order; elements at the same time keep the order they were added in.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    position_ = 0;
}

void SequenceTimeline::BeginPass(int pass) {
    if (!ForwardPass(pass)) return;  // a yoyo turning back runs on from where it stands
    for (auto& item : items_) {
        item.fired = false;
        if (item.tween) item.tween->ClearCompletion();
    }
    if (!ForwardPass(pass - 1)) return;
    // Restart: put everything back in reverse order, so the earliest tween of a property wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && !it->tween->Rewind()) {
            DieQuietly();
            return;
        }
    }
    position_ = 0;
}

void SequenceTimeline::RenderPass(int pass, double pos) {
    double x = RawProgress(pass, pos);
    double to = x >= 1.0 ? duration_ : x <= 0.0 ? 0.0 : duration_ * EasedProgress(pass, pos);
    double from = position_;
    position_ = to;
    Walk(from, to, ForwardPass(pass));
}

void SequenceTimeline::Walk(double from, double to, bool firesCallbacks) {
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (!Visit(items_[i], from, to, firesCallbacks)) return;
    } else {
        for (size_t i = items_.size(); i-- > 0;)
            if (!Visit(items_[i], from, to, firesCallbacks)) return;
    }
}

// False once the sequence has ended (a callback killed it, or a target is gone).
bool SequenceTimeline::Visit(Item& item, double from, double to, bool firesCallbacks) {
    if (!item.tween) {
        if (!firesCallbacks || item.fired || to + kTimeEpsilon < item.start) return true;
        item.fired = true;
        Fire(item.call);
        return Active();
    }
    double end = item.start + item.tween->Length();
    if (std::max(from, to) + kTimeEpsilon < item.start || std::min(from, to) - kTimeEpsilon > end)
        return true;
    if (!item.tween->Seek(std::clamp(to - item.start, 0.0, end - item.start))) {
        DieQuietly();
        return false;
    }
    return Active();
}

}  // namespace platform::detail
