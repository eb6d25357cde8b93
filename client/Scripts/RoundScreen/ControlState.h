// How one control of a round screen stands: whether it takes input, whether it is seen, whether its
// highlight object is shown. Plain data, decided by a family's button rules.
#pragma once

struct ControlState {
    bool enabled = false;
    bool shown = false;
    bool highlighted = false;  // its highlight object is shown
    bool operator==(const ControlState&) const = default;
};
