// The bonus popup's tunables with their defaults and the moments they add up to: the entrance, the box
// opening on the bonus, the idle float and pulse, the hide. Also when the top bonus rains confetti.
#pragma once

#include <string>

struct BonusPopupSettings {
    static constexpr float kSettleDuration = 0.2f;  // from the overshoot back to scale 1
    static constexpr float kHideDuration = 0.25f;
    static constexpr int kConfettiBonus = 50;

    float startScale = 0.6f;
    float overshootScale = 1.1f;
    float entranceDuration = 0.65f;
    float explosionDelay = 0.15f;
    float explosionDuration = 0.4f;
    float openBoxStartScale = 0.7f;
    float openBoxDuration = 0.35f;
    float floatAmount = 5;
    float floatDuration = 1.5f;
    float pulseScale = 1.015f;
    float pulseDuration = 1.5f;

    // Seconds after ShowBonus.
    float EntranceEnd() const { return entranceDuration + kSettleDuration; }
    float OpenMoment() const { return EntranceEnd() + explosionDelay; }
    float IdleMoment() const { return OpenMoment() + openBoxDuration + explosionDuration; }

    static std::string BonusText(int bonus) { return std::to_string(bonus) + "X"; }
    static bool RainsConfetti(int bonus, double winAmount) {
        return bonus == kConfettiBonus && winAmount > 0;
    }
};
