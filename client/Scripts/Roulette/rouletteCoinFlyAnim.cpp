// The coins' flight.
#include "Roulette/rouletteCoinFlyAnim.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

// Plays the coins' rise and fade from the beginning on each enabling, one progress value driving
// both height and alpha. The starting positions are captured only while starts_ is empty, because
// a flight leaves the coins raised and reading them again would start the next one higher.
void rouletteCoinFlyAnim::OnEnable() {
    if (starts_.empty())
        for (auto& coin : coins)
            starts_.push_back(coin ? RectOf(coin->GetObject()).AnchoredPosition() : platform::Vec2{});
    StopAllRoutines();
    StartRoutine(Fly());
}

platform::Routine rouletteCoinFlyAnim::Fly() {
    auto& clock = GetEngine().Clock();
    double t = 0;
    while (t < duration) {
        co_await platform::NextFrame();
        t += clock.DeltaTime();
        const float u = static_cast<float>(std::clamp(t / duration, 0.0, 1.0));
        for (size_t i = 0; i < coins.size() && i < starts_.size(); ++i) {
            if (!coins[i]) continue;
            // With rise 260, coins 0 to 3 end 182, 208, 234 and 260 up, and the pattern then
            // repeats.
            const float lift = rise * u * (0.7f + 0.1f * static_cast<float>(i % 4));
            RectOf(coins[i]->GetObject()).SetAnchoredPosition(starts_[i] + platform::Vec2{0, lift});
            coins[i]->SetAlpha(1 - u);
        }
    }
    StopAnim();
}

void rouletteCoinFlyAnim::StopAnim() {
    GetObject().SetActive(false);
}
