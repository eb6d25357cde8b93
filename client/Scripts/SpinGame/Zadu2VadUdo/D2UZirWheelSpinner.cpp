// The wheel's spin routine and reveal.
#include "SpinGame/Zadu2VadUdo/D2UZirWheelSpinner.h"

#include <cmath>
#include <string>

#include "Shell/AudioManager.h"
#include "Shell/gameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace Tweens = platform::Tweens;

namespace {

// Turns the wheel picture frame by frame and stages the reveal when it stops. StartSpin builds a
// motion from def and launches SpinRoutine, which steps that motion each frame and applies its
// rotation, while ReceiveServerResult feeds the number in from outside. The routine ends in
// closeThisGame if no number was there when the wait ran out, or else in AfterWheelEnd, which
// reads the result from gameData and starts the tweens.
constexpr double kRevealPause = 0.2;
constexpr double kBonusMoveFor = 0.4;
constexpr float kBonusY = -60;
constexpr float kBonusScale = 0.55f;

void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

}  // namespace

void D2UZirWheelSpinner::Start() {
    if (!wheel) wheel = &platform::RectOf(GetObject());
    if (RectFinalBonus) {
        // The reveal moves and shrinks this picture, so its scene position and scale are kept here
        // for RePositionBonusAndWinPos to put back before the next spin.
        finalBonusStartPos_ = RectFinalBonus->AnchoredPosition();
        finalBonusStartScale_ = RectFinalBonus->LocalScale();
    }
    if (RectFinalWinNoTxt) finalWinStartPos_ = RectFinalWinNoTxt->AnchoredPosition();
    if (BonusAnim) BonusAnim->SetActive(false);
    if (FinalBonus) FinalBonus->GetObject().SetActive(false);
    if (FinalWinNoTxt) {
        FinalWinNoTxt->SetText("");
        FinalWinNoTxt->GetObject().SetActive(false);
    }
}

void D2UZirWheelSpinner::OnDestroy() {
    if (RectFinalBonus) Tweens::KillTweensOf(*RectFinalBonus);
    if (RectFinalWinNoTxt) Tweens::KillTweensOf(*RectFinalWinNoTxt);
}

void D2UZirWheelSpinner::ApplyRotation() {
    // The angle grows by thousands of degrees a spin; the picture needs it within one turn.
    if (wheel) wheel->SetRotation(static_cast<float>(std::fmod(motion_.Rotation(), 360.0)));
}

void D2UZirWheelSpinner::setWheelPosition(int n) {
    if (motion_.Rest(n)) ApplyRotation();
}

void D2UZirWheelSpinner::StartSpin() {
    if (motion_.Spinning()) return;
    // A new motion picks up def as it stands now. Its own angle begins at 0, which is why Start is
    // handed the picture's rotation. The check above keeps a running spin from being replaced.
    motion_ = D2UZirWheelMotion(def);
    motion_.Start(wheel ? wheel->Rotation() : 0);
    if (BonusAnim) BonusAnim->SetActive(true);
    RePositionBonusAndWinPos();
    PlaySound(&AudioManager::D2UZir_PlayWheelRotation);
    ApplyRotation();
    StartRoutine(SpinRoutine());
}

void D2UZirWheelSpinner::ReceiveServerResult(int number) {
    if (motion_.ReceiveServerResult(number)) platform::Log::Info("Received : " + std::to_string(number));
}

platform::Routine D2UZirWheelSpinner::SpinRoutine() {
    auto& clock = GetEngine().Clock();
    WheelStep step = WheelStep::Running;
    while (step == WheelStep::Running) {
        // Waiting comes first, so the frame that called StartSpin adds no time to the spin.
        co_await platform::NextFrame();
        step = motion_.Step(clock.DeltaTime());
        ApplyRotation();
    }
    if (step == WheelStep::NoResult) {
        platform::Log::Info("No result");
        if (closeThisGame) closeThisGame();
        co_return;
    }
    if (step == WheelStep::Stopped) AfterWheelEnd();
}

void D2UZirWheelSpinner::RePositionBonusAndWinPos() {
    if (RectFinalBonus) {
        // A tween left from the last reveal would go on moving the picture after the reset, so it
        // is ended first.
        Tweens::KillTweensOf(*RectFinalBonus);
        RectFinalBonus->SetAnchoredPosition(finalBonusStartPos_);
        RectFinalBonus->SetLocalScale(finalBonusStartScale_);
    }
    if (FinalBonus) FinalBonus->GetObject().SetActive(false);
    if (RectFinalWinNoTxt) {
        Tweens::KillTweensOf(*RectFinalWinNoTxt);
        RectFinalWinNoTxt->SetAnchoredPosition(finalWinStartPos_);
        RectFinalWinNoTxt->SetLocalScale({0, 0});
    }
    if (FinalWinNoTxt) {
        FinalWinNoTxt->SetText("");
        FinalWinNoTxt->GetObject().SetActive(false);
    }
}

void D2UZirWheelSpinner::AfterWheelEnd() {
    PlaySound(&AudioManager::D2UZir_PlayWheelEndSound);
    if (BonusAnim) BonusAnim->SetActive(false);
    // The multiplier and, below, the number come from the session record and not from the motion,
    // so both must be current by the time the wheel stops.
    const int bonus = gameData::bonus;
    // Above 10 the game's bonus popup takes over; a negative multiplier has no picture.
    if (FinalBonus && bonus >= 0 && bonus <= kHighestBonusPicture &&
        static_cast<size_t>(bonus) < bonusSprites.size()) {
        FinalBonus->SetSprite(bonusSprites[bonus]);
        if (FinalBonusTxt) FinalBonusTxt->SetText(std::to_string(bonus) + "x");
        FinalBonus->GetObject().SetActive(true);
    }
    // The bonus picture waits 0.2 s, then moves and shrinks together until 0.6 s. The number's
    // tweens are placed from the start of the sequence: it begins to grow at 0.3 s, during that
    // move, and is back at scale 1 by 0.65 s.
    auto sequence = Tweens::NewSequence(*this).AppendInterval(kRevealPause);
    if (RectFinalBonus)
        sequence.Append(Tweens::MoveAnchoredY(*RectFinalBonus, kBonusY, kBonusMoveFor))
            .Join(Tweens::Scale(*RectFinalBonus, kBonusScale, kBonusMoveFor));
    if (FinalWinNoTxt) {
        FinalWinNoTxt->SetText(std::to_string(gameData::winNumber));
        FinalWinNoTxt->GetObject().SetActive(true);
    }
    if (RectFinalWinNoTxt) {
        RectFinalWinNoTxt->SetLocalScale({0, 0});
        sequence.Insert(0.3, Tweens::Scale(*RectFinalWinNoTxt, 1.2f, 0.3).SetEase(platform::Ease::OutBack))
            .Insert(0.55, Tweens::Scale(*RectFinalWinNoTxt, 1.0f, 0.1));
    }
    // Called as soon as the sequence is set up, so the game's result steps run alongside the
    // reveal and not after it.
    if (WheelRotationCompleted) WheelRotationCompleted();
}
