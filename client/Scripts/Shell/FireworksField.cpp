// Launch, flight, burst and the particles' motion.
#include "Shell/FireworksField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Color;
using platform::Rect;
using platform::Vec2;

// Step runs the show: it launches rockets on a timer, moves them, then ages and moves the
// particles. A rocket that reaches its target height is replaced by a ring of particles, and
// rockets in flight drop short-lived trails. Bursts and trails both add through MakeParticle,
// which holds the cap, and removals go through RemoveParticle, so a listener can keep a matching
// list. DrawnSize falls in a straight line with life: half the life left gives 0.35 + 0.65 * 0.5 =
// 0.675 of the size.
float FireworkParticle::DrawnSize() const {
    return size * (0.35f + 0.65f * std::clamp(life / maxLife, 0.0f, 1.0f));
}

FireworksField::FireworksField(FireworksSettings settingsIn, platform::Random& random)
    : settings(settingsIn), random_(random) {}

void FireworksField::Step(float dt, const Rect& panel) {
    spawnTimer_ -= dt;
    // The timer starts at 0, so the first step launches at once. Rates below 1 count as 1, which
    // also keeps a zero rate out of the division.
    if (spawnTimer_ <= 0) {
        Launch(panel);
        spawnTimer_ = 1 / std::max(1.0f, settings.fireworksPerSecond);
    }
    MoveRockets(dt);
    MoveParticles(dt, panel);
}

void FireworksField::Launch(const Rect& panel) {
    FireworkRocket rocket;
    rocket.position = {
        random_.Range(panel.x + 0.05f * panel.width, panel.x + panel.width - 0.05f * panel.width),
        panel.y + 10};
    rocket.targetY = random_.Range(panel.y + 0.45f * panel.height, panel.y + 0.85f * panel.height);
    rocket.velocity = {0, settings.rocketSpeed};
    rocket.color = kColors[static_cast<size_t>(random_.Range(0, static_cast<int>(kColors.size())))];
    rockets_.push_back(rocket);
}

void FireworksField::MoveRockets(float dt) {
    // Runs backwards so that erasing a rocket does not make the loop skip another.
    for (size_t i = rockets_.size(); i-- > 0;) {
        FireworkRocket& rocket = rockets_[i];
        rocket.position += rocket.velocity * dt;
        if (random_.Value() < 0.7f) {
            FireworkParticle trail;
            trail.position = rocket.position;
            trail.velocity = {0, -random_.Range(40.0f, 100.0f)};
            trail.color = {1, 1, 1, 1};
            trail.life = trail.maxLife = 0.25f;
            trail.size = 0.6f * settings.particleSize;
            MakeParticle(trail);
        }
        if (rocket.position.y >= rocket.targetY) {
            // Copied first, because the erase ends the life of what `rocket` refers to.
            FireworkRocket burst = rocket;
            rockets_.erase(rockets_.begin() + static_cast<std::ptrdiff_t>(i));
            Explode(burst.position, burst.color);
        }
    }
}

void FireworksField::Explode(Vec2 position, Color color) {
    // With 280 alive, a cap of 300 and 40 wanted, n is 20: still a full ring, but 18 degrees apart
    // instead of 9.
    int n =
        std::min(settings.particlesPerExplosion, settings.maxParticles - static_cast<int>(particles_.size()));
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) {
        float degrees = 360.0f / static_cast<float>(n) * static_cast<float>(i) + random_.Range(-5.0f, 5.0f);
        float radians = degrees * std::numbers::pi_v<float> / 180;
        float speed = settings.explosionSpeed * random_.Range(0.7f, 1.2f);
        FireworkParticle particle;
        particle.position = position;
        particle.velocity = Vec2(std::cos(radians), std::sin(radians)) * speed;
        particle.color = random_.Value() < 0.1f ? Color{1, 1, 1, 1} : color;
        particle.life = particle.maxLife = random_.Range(0.7f, 1.2f) * settings.particleLife;
        particle.size = random_.Range(0.7f, 1.3f) * settings.particleSize;
        MakeParticle(particle);
    }
}

void FireworksField::MakeParticle(FireworkParticle particle) {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    particles_.push_back(particle);
    if (listener_) listener_->ParticleMade(particles_.back());
}

void FireworksField::RemoveParticle(size_t index) {
    // Told before the erase, while the index still names this particle; afterwards the later ones
    // move down by one.
    if (listener_) listener_->ParticleRemoved(index);
    particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(index));
}

void FireworksField::MoveParticles(float dt, const Rect& panel) {
    // The same slowing per second whatever the frame rate.
    float k = std::pow(0.985f, dt * 60);
    for (size_t i = particles_.size(); i-- > 0;) {
        FireworkParticle& p = particles_[i];
        p.life -= dt;
        // Tested before the move, so a particle that leaves the panel in this step goes in the
        // next one.
        if (p.life <= 0 || !panel.Contains(p.position)) {
            RemoveParticle(i);
            continue;
        }
        p.velocity.x *= k;
        p.velocity.y = k * (p.velocity.y - settings.gravity * dt);
        p.position += p.velocity * dt;
    }
}
