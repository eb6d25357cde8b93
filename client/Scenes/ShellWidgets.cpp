// Sizes and colours of the shell's controls.
#include "client/Scenes/ShellWidgets.h"

#include <cmath>

#include "Shell/DynamicCanvasScaler.h"
#include "Shell/KeepAwake.h"
#include "Shell/escapePress.h"
#include "client/Scenes/ShellServices.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace scenes::widgets {

using namespace platform;

namespace {

// Rounds to the nearest whole pixel, so 33.6 becomes 34 where a plain cast would cut it to 33.
// Sprites are drawn at these whole sizes, while the elements that carry them keep the float size.
int Pixels(float units) {
    return static_cast<int>(std::lround(units));
}

}  // namespace

Object* ScreenCanvas(Scene& scene, BackKey backKey) {
    EnsureShellServices(scene);
    Object* canvas = ui::CreateCanvas(scene);
    canvas->AddComponent<DynamicCanvasScaler>();
    canvas->AddComponent<KeepAwake>();
    if (backKey == BackKey::Quits) canvas->AddComponent<escapePress>();
    // No sprite is passed, so the image is a flat fill. The reference size is only a starting
    // value, because Stretch then fits the image to the canvas. It is made before the caller adds
    // its own controls, so they draw over it.
    ui::Stretch(
        ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kBackground)->Rect());
    return canvas;
}

// The shape is drawn at the panel's own size, which keeps the corner radius of 18 and the border
// of 3 the same on every panel instead of scaling them with it.
Image* Panel(Object* parent, std::string name, Vec2 size, Vec2 position, Color fill, Color border) {
    return ui::CreateImage(parent, std::move(name), size, position,
                           SpriteShapes::RoundedRect(Pixels(size.x), Pixels(size.y), 18, fill, 3, border));
}

platform::Button* Button(Object* parent, std::string name, std::string label, Vec2 size, Vec2 position,
                         Color color) {
    ui::ButtonDef def(std::move(label));
    def.sprite = SpriteShapes::RoundedRect(Pixels(size.x), Pixels(size.y), 14, color);
    def.fontSize = style::kBodySize;
    def.labelColor = style::kButtonText;
    def.bold = true;
    return ui::CreateButton(parent, std::move(name), size, position, def);
}

// The caller chooses only the width; the height is fixed at 52. The component sits on the frame,
// so the returned field's object is the frame, with the hint and the typed text as its children.
InputField* Input(Object* parent, std::string name, std::string placeholder, float width, Vec2 position,
                  bool password) {
    const Vec2 size{width, 52};
    Image* frame =
        ui::CreateImage(parent, std::move(name), size, position,
                        SpriteShapes::RoundedRect(Pixels(size.x), Pixels(size.y), 10,
                                                  Color::FromBytes(244, 246, 250), 2, style::kPanelBorder));
    // The text box is 28 narrower than the frame and centred in it, which leaves 14 free at each
    // end: a width of 300 gives 272 for text. The hint and the typed text share this box and
    // alignment, so typing starts where the hint stood.
    const Vec2 inner{width - 28, size.y};
    Text* hint = ui::CreateText(&frame->GetObject(), "Placeholder", std::move(placeholder), style::kBodySize,
                                inner, {}, Color::FromBytes(130, 138, 156), TextAnchor::MiddleLeft);
    Text* text = ui::CreateText(&frame->GetObject(), "Text", "", style::kBodySize, inner, {},
                                Color::FromBytes(20, 24, 40), TextAnchor::MiddleLeft);
    // The field is one line high, so a long entry must stay on its line instead of wrapping out of
    // the frame.
    text->SetWrap(false);
    auto* input = frame->GetObject().AddComponent<InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(hint);
    input->SetCharacterLimit(32);
    if (password) input->SetContentType(InputField::ContentType::Password);
    return input;
}

// Children are placed from the row's centre, so everything is measured from its left edge at minus
// half the width. With the default sizes that edge is -130, the box is centred at -113 and the
// label at 25. The label then ends at 130, exactly the right edge, because 34 + 16 + 210 = 260; a
// larger box or label needs a wider row.
Toggle* LabelledToggle(Object* parent, std::string name, std::string label, Vec2 position,
                       const ToggleSizes& sizes) {
    Object* row = ui::CreateElement(parent, std::move(name), sizes.row, position);
    const float left = -sizes.row.x / 2;
    const int box = Pixels(sizes.box);
    const int mark = Pixels(sizes.mark);
    Image* frame =
        ui::CreateImage(row, "Box", {sizes.box, sizes.box}, {left + sizes.box / 2, 0},
                        SpriteShapes::RoundedRect(box, box, sizes.boxCorner, Color::FromBytes(244, 246, 250),
                                                  2, style::kPanelBorder));
    Image* check = ui::CreateImage(&frame->GetObject(), "Checkmark", {sizes.mark, sizes.mark}, {},
                                   SpriteShapes::RoundedRect(mark, mark, sizes.markCorner, style::kSuccess));
    // The toggle sits on the box, not on the row. Code that wants to move or hide the whole
    // control through the returned toggle must go to the box's parent, or the label stays behind.
    auto* toggle = frame->GetObject().AddComponent<Toggle>();
    toggle->SetCheckmark(check);
    ui::CreateText(row, "Label", std::move(label), style::kBodySize, {sizes.labelWidth, sizes.row.y},
                   {left + sizes.box + 16 + sizes.labelWidth / 2, 0}, style::kText, TextAnchor::MiddleLeft);
    return toggle;
}

Object* Spinner(Object* parent, std::string name, float diameter, Vec2 position) {
    const int d = Pixels(diameter);
    Object* spinner = ui::CreateElement(parent, std::move(name), {diameter, diameter}, position);
    ui::CreateImage(spinner, "Track", {diameter, diameter}, {},
                    SpriteShapes::Ring(d, 6, style::kPanelBorder));
    Image* arc =
        ui::CreateImage(spinner, "Arc", {diameter, diameter}, {}, SpriteShapes::Ring(d, 6, style::kAccent));
    // The arc is the same full ring as the track under it, cut down to a quarter turn by the
    // radial fill, so both keep the same radius and thickness.
    arc->SetFillMethod(FillMethod::Radial360);
    arc->SetFillAmount(0.25f);
    // One turn takes 1.2 seconds and repeats without end. Linear easing keeps the speed even
    // across the seam, and the restart from 0 does not show because -360 is the same angle. The
    // lambdas hold a plain pointer to the rect, so the tween must not run on after the spinner is
    // gone.
    auto* rect = &RectOf(*spinner);
    Tweens::To([rect] { return rect->Rotation(); }, [rect](float r) { rect->SetRotation(r); }, -360, 1.2,
               *rect)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    return spinner;
}

// The image stays a raycast target, which is how it takes the touches. The returned object is the
// shade itself, so content added as its child is shown and hidden with it.
Object* Overlay(Object* parent, std::string name) {
    Image* shade = ui::CreateImage(parent, std::move(name), style::kReference, {}, nullptr, style::kShade);
    ui::Stretch(shade->Rect());
    return &shade->GetObject();
}

}  // namespace scenes::widgets
