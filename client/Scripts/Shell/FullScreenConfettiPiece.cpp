// Applying a piece's motion to its rectangle and image.
#include "Shell/FullScreenConfettiPiece.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

// Steps the motion by the frame's time, copies the result to whichever of `rect` and `image` is
// set, and destroys the object last.
void FullScreenConfettiPiece::Update() {
    motion.Step(static_cast<float>(GetEngine().Clock().DeltaTime()));
    if (rect) {
        rect->SetAnchoredPosition(motion.position);
        rect->SetRotation(motion.rotation);
    }
    if (image) image->SetColor(image->GetColor().WithAlpha(motion.Alpha()));
    if (motion.Ended()) GetObject().Destroy();
}
