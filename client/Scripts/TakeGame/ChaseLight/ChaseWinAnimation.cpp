// The draw's frames shown on the positions, the bonus picture and the sound player.
#include "TakeGame/ChaseLight/ChaseWinAnimation.h"

#include <string>

#include "AudioManager.h"
#include "gameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Draws the chase light frame by frame. PlayWinAnimation starts a run, Update steps it by the
// frame's time, and Show turns the returned frame into highlights, sounds, scale and the
// completion call. The run holds the timing and the winner, while this class holds the scene
// objects, nearly all of which may be unset. The sound helper does nothing when there is no audio
// manager.
void Play(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

}  // namespace

void ChaseWinAnimation::Start() {
    if (bonusVFX) bonusVFX->SetActive(false);
}

TakeBetPos* ChaseWinAnimation::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(index)].Get();
}

void ChaseWinAnimation::PlayWinAnimation(int winner) {
    if (!run_) {
        // The number of positions is read only here, at the first draw, because later draws reuse
        // the same run.
        chase.slots = static_cast<int>(slots.size());
        run_.emplace(chase);
    }
    if (run_->Playing()) return;
    // A winner the run refuses leaves everything at rest: no heartbeat, no bonus effect and no
    // completion call.
    if (!run_->Start(winner)) {
        platform::Log::Error("Chase light: no position " + std::to_string(winner));
        return;
    }
    startFrame_ = GetEngine().FrameCount();
    Play(&AudioManager::PlayHeartBeatSound);
    if (bonusVFX) bonusVFX->SetActive(true);
    if (bonusAnimClass) bonusAnimClass->startBonusAnim();
}

void ChaseWinAnimation::Update() {
    // A routine's first wait never counts the frame it was started in.
    if (!run_ || !run_->Playing() || GetEngine().FrameCount() == startFrame_) return;
    Show(run_->Step(GetEngine().Clock().DeltaTime()));
}

void ChaseWinAnimation::LightOnly(int slot) {
    for (auto& position : slots)
        if (position) position->Highlight(false);
    if (TakeBetPos* lit = Slot(slot)) lit->Highlight(true);
}

void ChaseWinAnimation::Show(const ChaseFrame& frame) {
    TakeBetPos* winner = Slot(run_->Winner());
    if (frame.lit) LightOnly(*frame.lit);
    if (frame.stopped) {
        // The running sounds stop first, so that the stop cannot cut off the wheel-end sound
        // started next.
        if (AudioManager* audio = AudioManager::Instance()) audio->StopSFX();
        Play(&AudioManager::DizirAviro_PlayWheelEnd);
    }
    if (frame.winnerScale && winner && winner->target)
        winner->target->SetLocalScale({*frame.winnerScale, *frame.winnerScale});
    if (frame.pulseEnded) {
        // The bonus effect and picture are ended before the controller is told, so its callback
        // finds them already stopped.
        if (bonusVFX) bonusVFX->SetActive(false);
        if (bonusAnimClass) bonusAnimClass->stopBonusAnim(gameData::bonus);
        if (rotationCompleted) rotationCompleted();
    }
    if (frame.released && winner) winner->Highlight(false);
}
