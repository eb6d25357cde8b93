// The splash's camera over a flat screen: what it looks at (its own object and everything under it) is
// drawn larger as the camera comes closer, at scale focusDistance / distance, as a perspective camera
// looking down the z axis at the picture would show it.
#pragma once

#include "platform/core/Component.h"

struct CameraPosition {
    float x = 0;
    float y = 0;
    float z = -10;
    bool operator==(const CameraPosition&) const = default;
};

class IntroCamera : public platform::Component {
public:
    // The distance at which the picture is drawn at its own size.
    float focusDistance = 10;

    CameraPosition Position() const { return position_; }
    void SetPosition(CameraPosition position);

protected:
    void Awake() override { SetPosition(position_); }

private:
    CameraPosition position_;
};
