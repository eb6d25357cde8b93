// The confetti rain's tunables with their defaults: how long and how thick it rains, the size, speed,
// spin and life ranges of a piece, and its colours.
#pragma once

#include <array>

#include "platform/core/Math.h"

struct ConfettiSettings {
    float rainDuration = 2.5f;
    float confettiPerSecond = 70;
    platform::Vec2 minSize{8, 14};
    platform::Vec2 maxSize{18, 30};
    float minFallSpeed = 150;
    float maxFallSpeed = 350;
    float minHorizontalSpeed = -100;
    float maxHorizontalSpeed = 100;
    float minRotationSpeed = 250;  // degrees per second
    float maxRotationSpeed = 800;
    float minLifetime = 4;
    float maxLifetime = 7;
    std::array<platform::Color, 8> confettiColors{{
        {1, 0, 0, 1},
        {1, 0.92156863f, 0.015686275f, 1},
        {0, 1, 0, 1},
        {0, 1, 1, 1},
        {0, 0, 1, 1},
        {1, 0, 1, 1},
        {1, 0.5f, 0, 1},
        {1, 1, 1, 1},
    }};
};
