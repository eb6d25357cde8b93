// One confetti piece as numbers: where it starts (above the top edge of the canvas), how it falls, drifts,
// waves and spins, and its fade over the last fifth of its life. The piece's component applies it.
#pragma once

#include "Shell/ConfettiSettings.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

struct ConfettiMotion {
    platform::Vec2 size;
    platform::Color color;
    platform::Vec2 position;  // anchored, from the canvas centre
    float rotation = 0;       // degrees about z
    float fallSpeed = 0;
    float horizontalSpeed = 0;
    float rotationSpeed = 0;
    float lifetime = 0;
    float timer = 0;
    float waveOffset = 0;
    float waveSpeed = 0;
    float waveAmount = 0;

    // Draws every value in the order the rain has always drawn them.
    static ConfettiMotion Make(platform::Random& random, const ConfettiSettings& settings,
                               platform::Vec2 canvasSize);

    void Step(float dt);
    float Alpha() const;
    bool Ended() const { return timer >= lifetime; }
};
