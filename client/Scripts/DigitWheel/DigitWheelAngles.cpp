// Digit wheel angle arithmetic and its log texts.
#include "DigitWheel/DigitWheelAngles.h"

#include <cmath>

#include "platform/core/NumberFormat.h"

// Works out where a wheel spin passes and stops, and words its log lines. TurnTo moves the
// segment's angle by whole turns until it lies strictly beyond current, then adds the extra turns.
// Anticlockwise from 100 with 12 segments, offset 0 and 7 extra turns, index 3 goes from 90 to a
// target of 450 and an end of 2970.
DigitWheelTurn DigitWheelAngles::TurnTo(int index, float current) const {
    float a = offset + Step() * static_cast<float>(index);
    const float turns = 360.0f * static_cast<float>(extraSpins);
    if (direction == SpinDirection::AntiClockwise) {
        while (a <= current) a += 360.0f;
        return {.target = a, .end = a + turns};
    }
    while (a >= current) a -= 360.0f;
    return {.target = a, .end = a - turns};
}

float DigitWheelAngles::ReadBack(float z) {
    float angle = std::fmod(z, 360.0f);
    // fmod keeps the sign of z, so a negative remainder is lifted first: -270 gives 90, while 270
    // comes back as -90.
    if (angle < 0) angle += 360.0f;
    return angle > 180.0f ? angle - 360.0f : angle;
}

std::string DigitWheelAngles::InvalidIndexLine(int index) const {
    return "Invalid winIndex " + std::to_string(index) + ". It must be between 0 and " +
           std::to_string(segments - 1) + ".";
}

std::string DigitWheelAngles::SpinLine(int index, float current, const DigitWheelTurn& turn) {
    namespace NumberFormat = platform::NumberFormat;
    return "Spin Result: " + std::to_string(index) +
           "\nCurrent Rotation: " + NumberFormat::Shortest(current) +
           "\nTarget Rotation: " + NumberFormat::Shortest(turn.target) +
           "\nEnd Rotation: " + NumberFormat::Shortest(turn.end);
}
