// The explosion's end event.
#include "Shell/stopBonusExplosion.h"

#include "platform/core/Object.h"

// Binds the operation name before hiding the object, so the animation's end event can reach
// StopAnim.
void stopBonusExplosion::Awake() {
    DefineOperation("StopAnim", [this] { StopAnim(); });
    StopAnim();
}

void stopBonusExplosion::StopAnim() {
    GetObject().SetActive(false);
}
