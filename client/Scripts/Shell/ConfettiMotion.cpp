// Making and moving a confetti piece.
#include "Shell/ConfettiMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Draws a piece's random values once in Make, then Step moves it by the frame time and Alpha gives
// its opacity from the same timer. Nothing random happens after Make, so a piece's path depends
// only on its drawn values and the frame times.
ConfettiMotion ConfettiMotion::Make(platform::Random& random, const ConfettiSettings& settings,
                                    platform::Vec2 canvasSize) {
    ConfettiMotion piece;
    piece.size.x = random.Range(settings.minSize.x, settings.maxSize.x);
    piece.size.y = random.Range(settings.minSize.y, settings.maxSize.y);
    piece.color = settings.confettiColors[random.Range(0, static_cast<int>(settings.confettiColors.size()))];
    piece.position.x = random.Range(-canvasSize.x / 2, canvasSize.x / 2);
    // Starts 20 to 150 units above the top edge, so pieces enter the view at different moments.
    piece.position.y = canvasSize.y / 2 + random.Range(20.0f, 150.0f);
    piece.rotation = random.Range(0.0f, 360.0f);
    piece.fallSpeed = random.Range(settings.minFallSpeed, settings.maxFallSpeed);
    piece.horizontalSpeed = random.Range(settings.minHorizontalSpeed, settings.maxHorizontalSpeed);
    piece.rotationSpeed = random.Range(settings.minRotationSpeed, settings.maxRotationSpeed);
    // The range gives only a speed; this picks the direction, about half each way.
    if (random.Value() > 0.5f) piece.rotationSpeed = -piece.rotationSpeed;
    piece.lifetime = random.Range(settings.minLifetime, settings.maxLifetime);
    piece.waveOffset = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    piece.waveSpeed = random.Range(2.0f, 5.0f);
    piece.waveAmount = random.Range(10.0f, 35.0f);
    return piece;
}

void ConfettiMotion::Step(float dt) {
    timer += dt;
    position += platform::Vec2{horizontalSpeed * dt, -fallSpeed * dt};
    // The wave is a sideways speed, not an offset: an amount of 30 at wave speed 3 sways about 30
    // / 3 = 10 units to either side.
    position.x += waveAmount * std::sin(timer * waveSpeed + waveOffset) * dt;
    rotation += rotationSpeed * dt;
}

float ConfettiMotion::Alpha() const {
    // For a lifetime of 5 s the fade starts at 4 s, and at 4.5 s the alpha is 1 - 0.5 / 1 = 0.5.
    float fadeStart = 0.8f * lifetime;
    if (timer <= fadeStart) return 1;
    return std::clamp(1 - (timer - fadeStart) / (0.2f * lifetime), 0.0f, 1.0f);
}
