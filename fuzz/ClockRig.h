// The real round clock on a stepped engine of its own, made once per fuzz program. No test harness: its
// log capture would keep every line of every input, and the heap that grows under it sends libFuzzer's
// leak check over the whole heap after each input.
#pragma once

#include "Shell/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace fuzzing {

struct ClockRig {
    platform::Engine engine{platform::FrameClock::Mode::Stepped};
    TimeManager* clock = nullptr;

    ClockRig() {
        engine.Scenes().Register(
            "Clock", [](platform::Scene& s) { s.CreateObject("clock")->AddComponent<TimeManager>(); });
        engine.Scenes().LoadSceneNow("Clock");
        clock = TimeManager::Instance();
    }
    void Step() { engine.Step(1.0 / 60); }

    static ClockRig& Get() {
        static ClockRig rig;
        return rig;
    }
};

}  // namespace fuzzing
