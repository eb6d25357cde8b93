// The chip's look and its click.
#include "TakeGame/veradiverGreen/Chip.h"

#include "platform/ui/Button.h"

// Sets up the glow and the click, and lets the controller open or close the chip through `active`.
void Chip::Start() {
    if (!glowSet_ && chipGlow) chipGlow->SetActive(false);
    if (auto* button = GetObject().GetComponent<platform::Button>())
        button->AddClickListener(*this, [this](platform::Button&) {
            // Tested at click time, so the listener stays attached while the chip is closed.
            if (active) OnClicked.Raise(chipVal);
        });
}

void Chip::setActive() {
    active = true;
    SetAlpha(1);
}

void Chip::setDeActive() {
    active = false;
    SetAlpha(kClosedAlpha);
}

void Chip::ShowGlowFor(int selectedValue) {
    glowSet_ = true;
    if (chipGlow) chipGlow->SetActive(chipVal == selectedValue);
}

void Chip::SetAlpha(float alpha) {
    for (platform::Image* image : {coinImg.Get(), glowImg.Get()}) {
        if (!image) continue;
        // The colour is read back first so that only its opacity changes.
        platform::Color colour = image->GetColor();
        colour.a = alpha;
        image->SetColor(colour);
    }
}
