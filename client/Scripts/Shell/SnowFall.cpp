// Making the flakes and moving them. Flakes sit on the container's centre, so x and y run from minus to
// plus half its size.
#include "Shell/SnowFall.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

using namespace platform;

// Makes the flakes once in Start and moves them every frame in Update. Place gives a flake its
// position, both for the first scatter and each time it has fallen out below.
void SnowFall::Start() {
    container = &RectOf(GetObject());
    if (!flakeTemplate) return;
    // A negative count would turn into a huge size in the cast; the loop then makes no flakes for
    // it.
    flakes_.reserve(static_cast<size_t>(std::max(snowCount, 0)));
    for (int i = 0; i < snowCount; ++i) {
        Object* copy = Object::Instantiate(*flakeTemplate, &GetObject());
        copy->SetActive(true);
        Flake flake;
        flake.rect = &RectOf(*copy);
        flake.rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Place(flake, true);
        flake.speed = random_.Range(fallSpeedMin, fallSpeedMax);
        flake.offset = random_.Range(0.0f, 100.0f);
        float scale = random_.Range(0.1f, 0.5f);
        flake.rect->SetLocalScale({scale, scale});
        flakes_.push_back(flake);
    }
}

void SnowFall::Place(Flake& flake, bool randomHeight) {
    Vec2 size = container->Size();
    float x = random_.Range(-size.x / 2, size.x / 2);
    // The first scatter fills the whole height; later a flake starts 20 to 150 above the top edge,
    // so returning flakes do not come in as one line.
    float y =
        randomHeight ? random_.Range(-size.y / 2, size.y / 2) : size.y / 2 + random_.Range(20.0f, 150.0f);
    flake.rect->SetAnchoredPosition({x, y});
}

void SnowFall::Update() {
    if (!container) return;
    auto dt = static_cast<float>(GetEngine().Clock().DeltaTime());
    auto t = static_cast<float>(GetEngine().Clock().Time());
    // With a height of 1000 this is -550, so a flake goes 50 past the edge before it is moved back
    // up.
    float bottom = -container->Size().y / 2 - 50;
    for (Flake& flake : flakes_) {
        if (!flake.rect) continue;
        Vec2 p = flake.rect->AnchoredPosition();
        p.y -= flake.speed * dt;
        // The offset shifts each flake's phase, so they do not sway together; driftAmount is the
        // greatest sideways speed, in units per second.
        p.x += dt * driftAmount * std::sin(t * 1.5f + flake.offset);
        flake.rect->SetAnchoredPosition(p);
        if (p.y < bottom) Place(flake, false);
    }
}
