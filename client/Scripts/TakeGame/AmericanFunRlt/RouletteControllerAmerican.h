// The double-zero wheel and its ball as the game's result animation: rest on a number at once, or spin
// to it (the wheel whole turns one way, the ball the other way into the number's pocket) and tell the
// controller half a second after the stop. The tilt of the wheel is drawn by squashing `tilt`, the
// common parent of the wheel and the ball's pivot; the spin is their z rotation.
#pragma once

#include <vector>

#include "TakeGame/AmericanFunRlt/AmericanFnrltDiamondAnim.h"
#include "TakeGame/AmericanFunRlt/RouletteSpin.h"
#include "TakeGame/TakeGameController.h"
#include "TakeGame/TakeResultAnimation.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/RectTransform.h"

class RouletteControllerAmerican : public TakeResultAnimation {
public:
    platform::Ref<platform::RectTransform> wheel, ballPivot, ball, tilt;
    float wheelX = 51, wheelY = 0;
    float spinDuration = 8;
    platform::AnimationCurve speedCurve;
    int wheelRounds = 7;
    int minimumBallRounds = 10;
    float ballRadius = 98;
    float wheelAngle = 0, ballAngle = 0;
    int currentPocketIndex = 0;
    bool isSpinning = false;
    platform::Ref<AmericanFnrltDiamondAnim> diamondAnimClass;
    platform::Ref<TakeGameController> AmericanFunRltClass;
    std::vector<int> wheelOrder{0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                                37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};

    void SetWheelPosition(int lastWinningNumber) override;
    void SpinToNumber(int winningNumber) override;
    platform::Routine SpinRoutine(float wheelStart, float wheelEnd, float ballStart, float ballEnd);

    // The number in the pocket the ball lies over now (-1 on a wheel without pockets).
    int NumberUnderBall() const;

protected:
    void Start() override;

private:
    int PocketOf(int number) const;
    void Turn(float wheelZ, float ballZ);
};
