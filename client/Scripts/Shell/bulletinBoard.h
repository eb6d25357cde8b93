// The lobby's bulletin: the message runs right to left across its panel at a constant speed, coming in and
// going out beyond the panel's edges, and starts over from the right. It runs while shown and stops when
// hidden; once destroyed it never starts again.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

class bulletinBoard : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Text> bulletinText;  // its parent is the panel it runs across
    float pixelsPerSecond = 150;

    void SetText(const std::string& message);
    bool IsRunning() const { return tween_.IsActive(); }

protected:
    void OnEnable() override { Restart(); }
    void OnDisable() override { tween_.Kill(); }
    void OnDestroy() override;

private:
    void Restart();

    platform::TweenHandle tween_;
    bool isDestroyed = false;
};
