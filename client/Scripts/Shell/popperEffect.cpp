// The rain routine and the making of pieces.
#include "Shell/popperEffect.h"

#include "Shell/ConfettiMotion.h"
#include "Shell/ConfettiRain.h"
#include "Shell/FullScreenConfettiPiece.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

// Rains confetti over the canvas. Play starts afresh by stopping the earlier routine and removing
// its pieces, then runs Rain, which each frame makes as many pieces as ConfettiRain gives for the
// elapsed time. MakePiece hands each piece's motion to its own mover and records the piece in
// confettiList_ for counting and clearing. The routine is stopped before the pieces are cleared,
// so that it can't add more afterwards.
void popperEffect::Play() {
    if (!canvas) {
        platform::Log::Warning("FullScreenConfetti: Canvas is not assigned.");
        return;
    }
    StopRoutine(rain_);
    ClearPieces();
    rain_ = StartRoutine(Rain());
}

size_t popperEffect::PieceCount() const {
    size_t count = 0;
    // The list's size would be too high, since entries for pieces already gone stay until
    // ClearPieces.
    for (const auto& piece : confettiList_)
        if (piece && !piece->IsDestroying()) ++count;
    return count;
}

void popperEffect::OnDestroy() {
    StopRoutine(rain_);
    ClearPieces();
}

platform::Routine popperEffect::Rain() {
    ConfettiRain rain(settings.rainDuration, settings.confettiPerSecond);
    while (rain.Raining()) {
        int pieces = rain.Step(static_cast<float>(GetEngine().Clock().DeltaTime()));
        for (int i = 0; i < pieces; ++i) MakePiece();
        // Gives the frame back; without it the whole rain would be made in one frame.
        co_await platform::NextFrame();
    }
}

void popperEffect::MakePiece() {
    // Checked again because the rain lasts many frames and the canvas may go in the meantime.
    if (!canvas) return;
    ConfettiMotion motion = ConfettiMotion::Make(platform::Random::Main(), settings, canvas->Size());
    platform::Object* piece = canvas->GetObject().CreateChild("Confetti");
    platform::RectTransform& rect = platform::RectOf(*piece);
    rect.SetSizeDelta(motion.size);
    rect.SetAnchoredPosition(motion.position);
    rect.SetRotation(motion.rotation);
    auto* image = piece->AddComponent<platform::Image>();
    image->SetColor(motion.color);
    image->SetRaycastTarget(false);  // falling decoration must not take the taps meant for the game
    auto* mover = piece->AddComponent<FullScreenConfettiPiece>();
    mover->rect = &rect;
    mover->image = image;
    mover->motion = motion;
    confettiList_.emplace_back(piece);
}

void popperEffect::ClearPieces() {
    for (auto it = confettiList_.rbegin(); it != confettiList_.rend(); ++it)
        if (*it) (*it)->Destroy();
    confettiList_.clear();
}
