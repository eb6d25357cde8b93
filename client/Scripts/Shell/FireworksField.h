// The fireworks as plain numbers: rockets launched at a steady rate from the bottom of a panel rise to a
// random height and burst into particles that slow down, fall, fade and shrink. The number of particles
// alive never passes the cap; a burst or a trail that would pass it makes fewer particles or none.
// Positions are in the panel's own space (its pivot is the origin). A listener mirrors the particles on
// screen; no screen types here.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

struct FireworksSettings {
    float fireworksPerSecond = 2;
    int particlesPerExplosion = 40;
    float rocketSpeed = 650;
    float explosionSpeed = 350;
    float particleLife = 1.4f;
    float gravity = 300;
    float particleSize = 7;
    int maxParticles = 300;
};

struct FireworkRocket {
    platform::Vec2 position;
    platform::Vec2 velocity;
    float targetY = 0;
    platform::Color color;
};

struct FireworkParticle {
    platform::Vec2 position;
    platform::Vec2 velocity;
    float life = 0;
    float maxLife = 0;
    float size = 0;
    platform::Color color;

    float Alpha() const { return life / maxLife; }
    // Shrinks to 35% of its size as it dies.
    float DrawnSize() const;
};

class FireworksField {
public:
    static constexpr std::array<platform::Color, 7> kColors{{{1, 0.15f, 0.15f, 1},
                                                             {1, 0.55f, 0.05f, 1},
                                                             {1, 0.9f, 0.1f, 1},
                                                             {0.1f, 1, 0.3f, 1},
                                                             {0.1f, 0.7f, 1, 1},
                                                             {0.7f, 0.2f, 1, 1},
                                                             {1, 1, 1, 1}}};

    // Told about every particle as it is made (appended last) and as it goes (by its index before removal).
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void ParticleMade(const FireworkParticle& particle) = 0;
        virtual void ParticleRemoved(size_t index) = 0;
    };

    FireworksField(FireworksSettings settings, platform::Random& random);

    FireworksSettings settings;

    void SetListener(Listener* listener) { listener_ = listener; }
    // One frame: launch when due, move the rockets (bursting those at their height), then the particles.
    void Step(float dt, const platform::Rect& panel);
    void Launch(const platform::Rect& panel);
    void Explode(platform::Vec2 position, platform::Color color);

    const std::vector<FireworkRocket>& Rockets() const { return rockets_; }
    const std::vector<FireworkParticle>& Particles() const { return particles_; }

private:
    void MoveRockets(float dt);
    void MoveParticles(float dt, const platform::Rect& panel);
    void MakeParticle(FireworkParticle particle);
    void RemoveParticle(size_t index);

    platform::Random& random_;
    Listener* listener_ = nullptr;
    float spawnTimer_ = 0;
    std::vector<FireworkRocket> rockets_;
    std::vector<FireworkParticle> particles_;
};
