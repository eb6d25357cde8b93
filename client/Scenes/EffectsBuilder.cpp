// The bonus popup and the confetti, built from code-made pictures.
#include "EffectsBuilder.h"

#include "Shell/BonusPopupAnimator.h"
#include "Shell/popperEffect.h"
#include "Shell/stopBonusExplosion.h"
#include "Style.h"
#include "client/Art/GiftBoxArt.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

namespace ui = platform::ui;

popperEffect* BuildConfetti(platform::Object* canvas) {
    auto* popper = canvas->CreateChild("Popper")->AddComponent<popperEffect>();
    popper->canvas = &platform::RectOf(*canvas);
    return popper;
}

BonusPopupAnimator* BuildBonusPopup(platform::Object* canvas, platform::Vec2 position, popperEffect* popper) {
    constexpr int kBox = 200;
    // Painted once a run: the pictures never change and every take game scene that loads shows them.
    static const platform::SpritePtr closed = art::ClosedGiftBox(kBox);
    static const platform::SpritePtr open = art::OpenGiftBox(kBox);
    static const std::vector<platform::SpritePtr> burstFrames = art::ExplosionFrames(160, 9);
    // The parts are made while shown, so each wakes now; the animator is added while the holder is hidden
    // and wakes when it is shown again, with its references set.
    platform::Object* holder = canvas->CreateChild("BonusPopup");
    platform::Object* popupObject = ui::CreateElement(holder, "Popup", {kBox, kBox + 60}, position);

    platform::Image* closedBox = ui::CreateImage(popupObject, "ClosedBox", {kBox, kBox}, {0, 0}, closed);
    platform::Image* openBox = ui::CreateImage(popupObject, "OpenBox", {kBox, kBox}, {0, 0}, open);
    // Over the boxes, so the burst shows in front of the lid.
    platform::Image* explosionImage =
        ui::CreateImage(popupObject, "Explosion", {kBox * 1.6f, kBox * 1.6f}, {0, 10});
    explosionImage->SetRaycastTarget(false);
    // Nine frames at 10 a second: the burst lasts as long as the opening that shows it.
    auto* burst =
        explosionImage->GetObject().AddComponent<platform::FrameAnimation>(burstFrames, 10.0f, false);
    burst->SetEndOperation("StopAnim");
    explosionImage->GetObject().AddComponent<stopBonusExplosion>();

    platform::Text* label = ui::CreateText(popupObject, "BonusTxt", "", style::kTitleSize * 1.4f,
                                           {kBox * 1.4f, 70}, {0, kBox / 2.0f + 10}, style::kAccent);
    label->SetBold(true);

    holder->SetActive(false);
    auto* animator = holder->AddComponent<BonusPopupAnimator>();
    animator->popup = &platform::RectOf(*popupObject);
    animator->bonusTxt = label;
    animator->OpenBox = openBox;
    animator->ClosedBox = closedBox;
    animator->explosion = &explosionImage->GetObject();
    animator->popper = popper;
    holder->SetActive(true);
    return animator;
}

}  // namespace scenes
