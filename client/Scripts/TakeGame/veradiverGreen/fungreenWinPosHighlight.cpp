// The highlight's end event.
#include "TakeGame/veradiverGreen/fungreenWinPosHighlight.h"

#include "platform/core/Object.h"

// Registers the stop under a name the animation can call; it switches off this component's own
// object.
void fungreenWinPosHighlight::Awake() {
    DefineOperation("StopHighlightAnim", [this] { StopHighlightAnim(); });
}

void fungreenWinPosHighlight::StopHighlightAnim() {
    GetObject().SetActive(false);
}
