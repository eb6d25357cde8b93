// A sequence: tweens, intervals and callbacks laid out on one timeline, played as one animation. The
// sequence's own ease maps its time to a timeline position; each tween shows the timeline position within
// its own range (held to its ends), in timeline order, so a long step touches them as many short ones do.
// Callbacks run once per forward pass, when the timeline first reaches them. It does not own the tweens in
// it (the manager does); it is the only thing that drives them.
#pragma once

#include <functional>
#include <memory_resource>
#include <vector>

#include "platform/tween/Animation.h"

namespace platform::detail {

class SequenceTimeline : public Animation {
public:
    explicit SequenceTimeline(const allocator_type& memory = {})
        : Animation(0, Ease::Linear, memory), items_(memory) {}

    void Append(Animation* tween);
    // At the start of the element added last (a tween or an interval).
    void Join(Animation* tween);
    void Insert(double at, Animation* tween);
    void AppendInterval(double seconds);
    // Moves everything later by `seconds`.
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> call);

    bool LinksAlive() const override;
    bool LinkedTo(const void* target) const override;

protected:
    void Begin() override;
    void BeginPass(int pass) override;
    void RenderPass(int pass, double pos) override;

private:
    struct Item {
        double start;
        Animation* tween;  // null for a callback
        std::function<void()> call;
        bool fired = false;
    };

    void Place(double at, Animation* tween);
    // Shows every element whose range meets [from, to], in the direction of travel.
    void Walk(double from, double to, bool firesCallbacks);
    bool Visit(Item& item, double from, double to, bool firesCallbacks);

    std::pmr::vector<Item> items_;
    double lastStart_ = 0;
    double position_ = 0;  // the timeline position shown last
};

}  // namespace platform::detail
