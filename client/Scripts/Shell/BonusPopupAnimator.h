// The bonus multiplier popup of the game screens: a closed gift box pops in, an explosion plays, the box
// opens on the bonus ("2X"), then the popup floats and pulses until hidden; the top bonus with a win also
// rains confetti. Everything is a tween owned by this component, so it all ends with it.
#pragma once

#include "Shell/BonusPopupSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class popperEffect;

class BonusPopupAnimator : public platform::Component {
public:
    // Scene settings (set before the object is first shown).
    platform::Ref<platform::RectTransform> popup;
    platform::Ref<platform::Text> bonusTxt;
    platform::Ref<platform::Image> OpenBox;
    platform::Ref<platform::Image> ClosedBox;
    platform::Ref<platform::Object> explosion;
    BonusPopupSettings settings;
    platform::Ref<popperEffect> popper;

    void ShowBonus(int bonus);
    void HideBonus();

    int CurrentBonus() const { return currentBonus_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillAllAnimations();
    void StartOpening();
    void OpenTheBox();
    void StartIdle();
    void RestoreRest();

    platform::Sequence entranceSequence_;
    platform::Sequence openingSequence_;
    platform::Sequence idleSequence_;
    platform::Tweener<platform::Vec2> hideTween_;
    platform::Vec2 originalPosition_;
    platform::Vec2 originalOpenBoxScale_{1, 1};
    int currentBonus_ = 0;
};
