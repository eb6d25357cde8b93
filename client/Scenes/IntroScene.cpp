// Layout of the splash at 1366 x 768: a dark backdrop, the logo (an emblem and the name) under the camera,
// and the black fade over everything.
#include "client/Scenes/IntroScene.h"

#include "client/Art/IntroSounds.h"
#include "client/Intro/IntroCamera.h"
#include "client/Intro/IntroManager.h"
#include "client/Scenes/ShellWidgets.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

Object* BuildLogo(Object* parent) {
    Object* logo = ui::CreateElement(parent, "Logo", {640, 360});
    logo->AddComponent<CanvasGroup>();
    ui::CreateImage(logo, "Halo", {220, 220}, {0, 60},
                    SpriteShapes::Circle(220, style::kAccent.WithAlpha(0.18f)));
    ui::CreateImage(logo, "Ring", {180, 180}, {0, 60}, SpriteShapes::Ring(180, 10, style::kAccent));
    ui::CreateImage(logo, "Gem", {96, 96}, {0, 60}, SpriteShapes::Circle(96, style::kAccent));
    ui::CreateText(logo, "Name", "BRISMERE", 72, {640, 90}, {0, -90}, style::kText)->SetBold(true);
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
