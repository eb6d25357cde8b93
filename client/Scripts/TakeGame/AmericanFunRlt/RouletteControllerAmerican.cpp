// The wheel's spin on the frame clock.
#include "TakeGame/AmericanFunRlt/RouletteControllerAmerican.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Shell/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Rests or spins the wheel and ball through their z rotations, with wheelAngle and ballAngle
// keeping the last resting angles. SpinToNumber finds the number's pocket, takes start and end
// angles from RouletteSpin and starts SpinRoutine, which turns both parts frame by frame and
// stores the end angles as the next spin's start. isSpinning turns away a second spin until the
// wheel stops; the controller is told half a second after that.
void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

}  // namespace

void RouletteControllerAmerican::Start() {
    // std::cos takes radians. With the defaults x = 51 and y = 0 the height is scaled to about
    // 0.63 and the width stays 1.
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    // A wheel tipped back by x (and sideways by y) degrees shows its face shortened by their cosines.
    if (tilt) tilt->SetLocalScale({std::cos(wheelY * kRadians), std::cos(wheelX * kRadians)});
    if (ball) ball->SetLocalPosition({0, ballRadius});
    Turn(wheelAngle, ballAngle);
}

int RouletteControllerAmerican::PocketOf(int number) const {
    auto it = std::ranges::find(wheelOrder, number);
    return it == wheelOrder.end() ? -1 : static_cast<int>(it - wheelOrder.begin());
}

void RouletteControllerAmerican::Turn(float wheelZ, float ballZ) {
    if (wheel) wheel->SetRotation(wheelZ);
    if (ballPivot) ballPivot->SetRotation(ballZ);
}

void RouletteControllerAmerican::SetWheelPosition(int lastWinningNumber) {
    const int i = PocketOf(lastWinningNumber);
    if (i < 0) return;
    // With the wheel back at 0 the pocket's own angle is the ball's angle: 28, at index 1 of 38,
    // gives about -9.47 degrees.
    wheelAngle = 0;
    ballAngle = RouletteSpin::PocketAngle(i, static_cast<int>(wheelOrder.size()));
    Turn(wheelAngle, ballAngle);
    currentPocketIndex = i;
}

void RouletteControllerAmerican::SpinToNumber(int winningNumber) {
    if (isSpinning) return;
    const int i = PocketOf(winningNumber);
    if (i < 0) {
        platform::Log::Warning("Wheel: no pocket holds " + std::to_string(winningNumber) + "; no spin");
        return;
    }
    isSpinning = true;
    // isSpinning falls before the final half-second wait, so an earlier routine may still be about
    // to report; stopping it keeps that report out of the new spin.
    StopAllRoutines();
    const RouletteSpinAngles s = RouletteSpin::To(i, static_cast<int>(wheelOrder.size()), wheelAngle,
                                                  ballAngle, wheelRounds, minimumBallRounds);
    currentPocketIndex = i;
    StartRoutine(SpinRoutine(s.wheelStart, s.wheelEnd, s.ballStart, s.ballEnd));
}

platform::Routine RouletteControllerAmerican::SpinRoutine(float wheelStart, float wheelEnd, float ballStart,
                                                          float ballEnd) {
    PlaySound(&AudioManager::ZeduruzedarEu_PlayWheelSound);
    if (diamondAnimClass) diamondAnimClass->PlayAnim();
    const RouletteSpinAngles s{wheelStart, wheelEnd, ballStart, ballEnd};
    float timer = 0;
    while (timer < spinDuration) {
        timer += static_cast<float>(GetEngine().Clock().DeltaTime());
        Turn(RouletteSpin::WheelAt(s, speedCurve, timer, spinDuration),
             RouletteSpin::BallAt(s, speedCurve, timer, spinDuration));
        co_await platform::NextFrame();
    }
    if (diamondAnimClass) diamondAnimClass->StopAnim();
    PlaySound(&AudioManager::ZeduruzedarEu_PlayWheelEndSound);
    // The curve's last value need not be exactly 1, so the end angles are set outright to land on
    // the pocket.
    Turn(wheelEnd, ballEnd);
    wheelAngle = wheelEnd;
    ballAngle = ballEnd;
    isSpinning = false;
    co_await platform::Wait(0.5);
    if (AmericanFunRltClass) AmericanFunRltClass->WheelRotationCompleted();
}

int RouletteControllerAmerican::NumberUnderBall() const {
    if (wheelOrder.empty()) return -1;
    // Whole turns in either rotation do not matter, because PocketUnderBall reduces the difference
    // to the pocket count.
    const float w = wheel ? wheel->Rotation() : wheelAngle;
    const float b = ballPivot ? ballPivot->Rotation() : ballAngle;
    const int pocket = RouletteSpin::PocketUnderBall(w, b, static_cast<int>(wheelOrder.size()));
    return wheelOrder[static_cast<size_t>(pocket)];
}
