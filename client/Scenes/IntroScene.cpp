// Layout of the splash at 1366 x 768: a dark backdrop, the logo (an emblem and the name, each with its
// logo animator) under the camera, and the black fade over everything.
#include "client/Scenes/IntroScene.h"

#include "client/Art/IntroSounds.h"
#include "client/Intro/IntroCamera.h"
#include "client/Intro/IntroManager.h"
#include "client/Intro/LogoAnimator.h"
#include "client/Intro/LogoAnimator1.h"
#include "client/Scenes/ShellWidgets.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// The emblem and the name each carry a logo animator of their own, inside the logo the splash fades and
// zooms: the emblem rests, then pulses and floats in gently; the name pulses and floats by the clock.
Object* BuildLogo(Object* parent) {
    Object* logo = ui::CreateElement(parent, "Logo", {640, 360});
    logo->AddComponent<CanvasGroup>();
    Object* emblem = ui::CreateElement(logo, "Emblem", {220, 220}, {0, 60});
    emblem->AddComponent<CanvasGroup>();
    ui::CreateImage(emblem, "Halo", {220, 220}, {},
                    SpriteShapes::Circle(220, style::kAccent.WithAlpha(0.18f)));
    ui::CreateImage(emblem, "Ring", {180, 180}, {}, SpriteShapes::Ring(180, 10, style::kAccent));
    ui::CreateImage(emblem, "Gem", {96, 96}, {}, SpriteShapes::Circle(96, style::kAccent));
    emblem->AddComponent<LogoAnimator>();
    Text* name = ui::CreateText(logo, "Name", "BRISMERE", 72, {640, 90}, {0, -90}, style::kText);
    name->SetBold(true);
    name->GetObject().AddComponent<CanvasGroup>();
    name->GetObject().AddComponent<LogoAnimator1>()->floatDistance = 4;  // under the emblem, a smaller float
    ui::CreateText(logo, "Tagline", "amusement games", style::kBodySize, {640, 36}, {0, -150},
                   style::kMutedText);
    return logo;
}

}  // namespace

void BuildIntroScene(Scene& scene) {
    Object* canvas = widgets::ScreenCanvas(scene, widgets::BackKey::Ignored);

    Object* view = ui::CreateElement(canvas, "CameraView", style::kReference);
    auto* camera = view->AddComponent<IntroCamera>();
    camera->SetPosition({0, 0, -15});  // where the camera's move towards the logo begins
    Object* logo = BuildLogo(view);

    Image* fade = ui::CreateImage(canvas, "Fade", style::kReference, {}, nullptr, Color{0, 0, 0, 1});
    ui::Stretch(fade->Rect());
    fade->SetRaycastTarget(false);

    auto* intro = scene.CreateObject("IntroManager", canvas)->AddComponent<IntroManager>();
    intro->logoGroup = logo->GetComponent<CanvasGroup>();
    intro->logoTransform = &RectOf(*logo);
    intro->fadeImage = fade;
    intro->mainCamera = camera;
    intro->whooshClip = art::IntroWhoosh();
    intro->shineClip = art::IntroShine();
    intro->impactClip = art::IntroImpact();
}

}  // namespace scenes
