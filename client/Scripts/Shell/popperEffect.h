// Confetti over a whole canvas: a rain of pieces for a few seconds, each falling, waving, spinning and
// fading out on its own. Playing again clears the last rain's pieces first. The rain is a routine of this
// component and its pieces are children of the canvas, destroyed with this component.
#pragma once

#include <vector>

#include "Shell/ConfettiSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class popperEffect : public platform::Component {
public:
    // Scene settings: the canvas's rectangle, which receives the pieces, and the rain's tunables.
    platform::Ref<platform::RectTransform> canvas;
    ConfettiSettings settings;

    void Play();
    // Pieces of the current rain that still exist.
    size_t PieceCount() const;

protected:
    void OnDestroy() override;

private:
    platform::Routine Rain();
    void MakePiece();
    void ClearPieces();

    std::vector<platform::Ref<platform::Object>> confettiList_;
    platform::RoutineHandle rain_;
};
