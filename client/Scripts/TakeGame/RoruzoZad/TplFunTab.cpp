// The tab's label and looks.
#include "TakeGame/RoruzoZad/TplFunTab.h"

// SetSelected changes only the picture and setActive and setDeActive only whether the button
// responds, so a tab disabled while selected keeps its selected look.
void TplFunTab::Start() {
    if (PosTxt) PosTxt->SetText(PosName);
}

void TplFunTab::SetSelected(bool selected) {
    if (!buttonImage) return;
    buttonImage->SetSprite(selected ? selectedSprite : normalSprite);
    buttonImage->SetAlpha(selected ? 1.0f : 0.0f);
}

void TplFunTab::setActive() {
    if (TabButton) TabButton->SetInteractable(true);
}

void TplFunTab::setDeActive() {
    if (TabButton) TabButton->SetInteractable(false);
}
