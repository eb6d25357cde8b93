// Layout of the configuration screen at 1366 x 768.
#include "client/Scenes/LoadingScene.h"

#include "Shell/DynamicCanvasScaler.h"
#include "Shell/KeepAwake.h"
#include "Shell/escapePress.h"
#include "Shell/playfakeLoader.h"
#include "Shell/xmlLoader.h"
#include "client/Scenes/ShellServices.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// A ring with a bright arc that turns endlessly.
Object* BuildSpinner(Object* parent) {
    // The tween turns the whole holder. The track is an even ring, so its turning can't be seen
    // and the quarter arc alone appears to move.
    Object* spinner = ui::CreateElement(parent, "LoadingAnim", {72, 72}, {0, -20});
    ui::CreateImage(spinner, "Track", {72, 72}, {}, SpriteShapes::Ring(72, 8, style::kPanelBorder));
    Image* arc = ui::CreateImage(spinner, "Arc", {72, 72}, {}, SpriteShapes::Ring(72, 8, style::kAccent));
    arc->SetFillMethod(FillMethod::Radial360);
    arc->SetFillAmount(0.25f);
    auto* rect = spinner->GetComponent<RectTransform>();
    // The angle runs from 0 to -360 degrees in 1.2 seconds and then starts over. A full turn ends
    // in the pose it began with, so the restart shows no jump, and linear easing keeps the speed
    // even across that seam; another ease would make the arc slow down or surge once a turn.
    Tweens::To([rect] { return rect->Rotation(); }, [rect](float r) { rect->SetRotation(r); }, -360, 1.2,
               *rect)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    return spinner;
}

// Stores the message text in the loader itself but leaves the panel for the caller to assign from
// the return value, so the loader has both references only after that assignment.
Object* BuildErrorPanel(Object* canvas, xmlLoader* loader) {
    Object* panel = ui::CreateElement(canvas, "ErrorPanel", {640, 300}, {0, -100});
    ui::CreateImage(panel, "Background", {640, 300}, {},
                    SpriteShapes::RoundedRect(640, 300, 18, style::kPanel, 3, style::kDanger));
    ui::CreateText(panel, "Title", "Connection problem", style::kHeadingSize, {600, 50}, {0, 100},
                   style::kDanger)
        ->SetBold(true);
    Text* message = ui::CreateText(panel, "Message", "", style::kBodySize, {580, 100}, {0, 20}, style::kText);
    message->SetWrap(true);
    ui::ButtonDef retry("Retry");
    retry.sprite = SpriteShapes::RoundedRect(200, 60, 14, style::kButton);
    retry.bold = true;
    Button* button = ui::CreateButton(panel, "RetryButton", {200, 60}, {0, -90}, retry);
    button->AddClickListener(*loader, [loader](Button&) { loader->Retry(); });
    loader->errorMessage = message;
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildLoadingScene(Scene& scene, const ClientSettings& settings) {
    EnsureShellServices(scene);
    Object* canvas = ui::CreateCanvas(scene);
    canvas->AddComponent<DynamicCanvasScaler>();
    canvas->AddComponent<KeepAwake>();
    canvas->AddComponent<escapePress>();
    // Created before the other visible elements, so it draws behind them. Stretching ties it to
    // the canvas instead of the 1366 x 768 reference, so no bare edge is left on a screen of
    // another shape.
    ui::Stretch(*ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kBackground)
                     ->GetObject()
                     .GetComponent<RectTransform>());
    ui::CreateText(canvas, "Title", "Amusement Games", 56, {900, 80}, {0, 170}, style::kAccent)
        ->SetBold(true);
    ui::CreateText(canvas, "Subtitle", "for amusement only", style::kBodySize, {900, 40}, {0, 115},
                   style::kMutedText);

    Object* holder = scene.CreateObject("Loader", canvas);
    auto* loader = holder->AddComponent<xmlLoader>();
    auto* fake = holder->AddComponent<playfakeLoader>();
    loader->xmlUrl = settings.configUrl;
    loader->fakeLoading = fake;
    loader->loadingAnim = BuildSpinner(canvas);
    loader->loadingTxt = ui::CreateText(canvas, "LoadingText", "Connecting....", style::kBodySize, {400, 40},
                                        {0, -90}, style::kText);

    Object* bar = ui::CreateElement(canvas, "ProgressBar", {700, 28}, {0, -170});
    ui::CreateImage(bar, "Track", {700, 28}, {}, SpriteShapes::RoundedRect(700, 28, 14, style::kPanel));
    Image* fill =
        ui::CreateImage(bar, "Fill", {700, 28}, {}, SpriteShapes::RoundedRect(700, 28, 14, style::kSuccess));
    // Filling uncovers the full-width sprite from one end instead of scaling it, so the rounded
    // ends keep their shape at any progress.
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fake->progressBar = fill;
    fake->percentageText =
        ui::CreateText(canvas, "Percentage", "", style::kBodySize, {200, 40}, {0, -215}, style::kText);
    // The percentage text is a child of the canvas, not of the bar, so hiding the bar does not
    // hide it; until it is given a value it is simply empty.
    fake->progressPanel = bar;
    bar->SetActive(false);
    // Built last, so it draws over the rest. It spans y from -250 to 50 and so covers the spinner,
    // the connecting text, the bar and the percentage, whose lower edge is at -235.
    loader->errorPanel = BuildErrorPanel(canvas, loader);
}

}  // namespace scenes
