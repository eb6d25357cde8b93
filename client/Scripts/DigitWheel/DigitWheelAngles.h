// The angles of a digit wheel, without the screen: where a spin to a segment ends (the whole extra turns
// plus the part turn, in the spin's direction, that brings the segment under the pointer), the rest angle
// of a segment, and the angle read back from a ring at rest. No engine types.
#pragma once

#include <string>

enum class SpinDirection {
    Clockwise = 0,      // the angle shrinks while spinning
    AntiClockwise = 1,  // the angle grows
};

struct DigitWheelTurn {
    float target = 0;  // the segment's angle first passed in the spin's direction
    float end = 0;     // where the spin stops: target plus the extra turns
};

struct DigitWheelAngles {
    int segments = 12;
    float offset = 0;  // angle of segment 0
    SpinDirection direction = SpinDirection::AntiClockwise;
    int extraSpins = 7;

    bool IsIndex(int index) const { return index >= 0 && index < segments; }
    float Step() const { return 360.0f / static_cast<float>(segments); }
    // The part turn is more than 0 and at most one turn, so a spin to the segment the wheel stands on still
    // turns one whole turn more than its extra turns.
    DigitWheelTurn TurnTo(int index, float current) const;
    // Segment `index` at rest, without the offset (as the scene's rings are built with offset 0).
    float RestAngle(int index) const { return Step() * static_cast<float>(index); }
    // A ring's z angle read back as the platform holds it: within (-180, 180].
    static float ReadBack(float z);
    // The error line for an index outside the ring.
    std::string InvalidIndexLine(int index) const;
    // The four-line log of an accepted spin.
    static std::string SpinLine(int index, float current, const DigitWheelTurn& turn);
};
