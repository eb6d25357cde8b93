// The engine's list of shown layout groups, laid out outer first when something about them changed. The
// renderer runs it before drawing and the pointer input before hit testing; without either it runs in the
// draw phase, so Engine::Step alone keeps layouts current.
#pragma once

#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class LayoutGroup;

class LayoutPass : public FrameSystem {
public:
    static LayoutPass& Of(Engine& engine) { return engine.System<LayoutPass>(Phase::Draw); }

    void Add(LayoutGroup* group);
    void Remove(LayoutGroup* group);
    void Run();

    void StepFrame(Engine&, double) override { Run(); }

private:
    std::vector<LayoutGroup*> groups_;
    std::vector<LayoutGroup*> running_;
    bool sorted_ = true;
};

}  // namespace platform
