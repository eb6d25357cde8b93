// The gallery scene, laid out for the 1366 x 768 reference canvas.
#include "platform/ui/Gallery.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"

namespace platform {
namespace {

// Builds a fixed showcase scene in which each panel shows one family of controls. BuildGallery
// makes the canvas, then the background, the headings and the panels, an order that matters
// because later siblings draw on top. Most elements go through Element, which places them with
// PlaceTopLeft, so the numbers below are canvas units from the parent's top-left corner. Sprites
// are generated in code at the size they are shown, and pieces that look alike share one.
const Color kBackground = Color::FromBytes(18, 22, 36);
const Color kPanel = Color::FromBytes(34, 40, 62);
const Color kPanelEdge = Color::FromBytes(78, 90, 130);
const Color kAccent = Color::FromBytes(255, 196, 60);
const Color kBlue = Color::FromBytes(70, 140, 255);
const Color kGreen = Color::FromBytes(60, 200, 120);
const Color kRed = Color::FromBytes(230, 70, 80);
const Color kMuted = Color::FromBytes(170, 180, 205);
const Color kWhite{1, 1, 1, 1};

// Places an element by its top-left corner, measured from the parent's top-left with y downwards.
RectTransform& PlaceTopLeft(Object& o, float x, float y, float w, float h) {
    auto& r = RectOf(o);
    // With both anchors on one corner the size delta is the full size, whatever the size of the
    // parent.
    r.SetAnchors({0, 1}, {0, 1});
    r.SetPivot({0, 1});
    // The sign flips because canvas y goes up: a y of 80 becomes -80.
    r.SetAnchoredPosition({x, -y});
    r.SetSizeDelta({w, h});
    return r;
}

Object* Element(Object* parent, const char* name, float x, float y, float w, float h) {
    Object* o = ui::CreateElement(parent, name, {w, h});
    PlaceTopLeft(*o, x, y, w, h);
    return o;
}

Image* Picture(Object* parent, const char* name, float x, float y, float w, float h, SpritePtr sprite,
               Color color = kWhite) {
    Object* o = Element(parent, name, x, y, w, h);
    return o->AddComponent<Image>(std::move(sprite), color);
}

Text* Label(Object* parent, const char* name, std::string text, float x, float y, float w, float h,
            float size, Color color = kWhite, TextAnchor align = TextAnchor::UpperLeft, bool bold = false) {
    Object* o = Element(parent, name, x, y, w, h);
    auto* t = o->AddComponent<Text>(std::move(text), size, color);
    t->SetAlignment(align);
    t->SetBold(bold);
    return t;
}

Object* Panel(Object* canvas, const char* name, const char* title, float x, float y, float w, float h) {
    // Made at the panel's own size, so the corner radius and edge width are not stretched;
    // fractions of a unit are cut off by the casts.
    auto sprite =
        SpriteShapes::RoundedRect(static_cast<int>(w), static_cast<int>(h), 14, kPanel, 2, kPanelEdge);
    Object* panel = &Picture(canvas, name, x, y, w, h, sprite)->GetObject();
    Label(panel, "Title", title, 16, 10, w - 32, 28, 20, kAccent, TextAnchor::UpperLeft, true);
    return panel;
}

Button* GalleryButton(Object* parent, const char* name, const char* label, float x, float y, Color color) {
    ui::ButtonDef def(label);
    def.fontSize = 20;
    def.bold = true;
    def.sprite = SpriteShapes::RoundedRect(130, 50, 12, color);
    Button* b = ui::CreateButton(parent, name, {130, 50}, {}, def);
    // Replaces the default position given at creation, so buttons use the same top-left
    // coordinates as the rest.
    PlaceTopLeft(b->GetObject(), x, y, 130, 50);
    return b;
}

void BuildTexts(Object* canvas) {
    Object* p = Panel(canvas, "Texts", "Texts", 20, 80, 420, 336);
    Label(p, "Size14", "Size 14: the quick brown fox", 16, 48, 390, 20, 14, kMuted);
    Label(p, "Size20", "Size 20 regular", 16, 70, 390, 26, 20);
    Label(p, "Size28", "Size 28 bold", 16, 98, 390, 36, 28, kAccent, TextAnchor::UpperLeft, true);
    Label(p, "Size40", "Size 40", 16, 134, 390, 50, 40, kBlue);
    static const char* kNames[] = {"Upper left",   "Upper centre", "Upper right",  "Middle left", "Centre",
                                   "Middle right", "Lower left",   "Lower centre", "Lower right"};
    auto frame = SpriteShapes::RoundedRect(124, 44, 6, Color::FromBytes(24, 28, 46), 1, kPanelEdge);
    for (int i = 0; i < 9; ++i) {
        // Three columns 130 apart and three rows 48 apart: box 5 is column 2, row 1, at x 276, y
        // 238.
        float x = 16 + static_cast<float>(i % 3) * 130, y = 190 + static_cast<float>(i / 3) * 48;
        Object* box = &Picture(p, "AlignBox", x, y, 124, 44, frame)->GetObject();
        // The cast relies on TextAnchor running row by row from upper left to lower right, in the
        // order of kNames; reordering either makes the captions wrong.
        Label(box, "Text", kNames[i], 4, 3, 116, 38, 13, kWhite, static_cast<TextAnchor>(i));
    }
}

void BuildImages(Object* canvas) {
    Object* p = Panel(canvas, "Images", "Images and fills", 460, 80, 420, 336);
    Picture(p, "Rounded", 16, 50, 100, 70, SpriteShapes::RoundedRect(100, 70, 16, kBlue, 3, kWhite));
    Picture(p, "Circle", 132, 50, 70, 70, SpriteShapes::Circle(70, kGreen));
    Picture(p, "Ring", 218, 50, 70, 70, SpriteShapes::Ring(70, 10, kAccent));
    Image* rotated = Picture(p, "Rotated", 316, 58, 80, 54, SpriteShapes::RoundedRect(80, 54, 10, kRed));
    // Rotation turns about the pivot, so it moves to the centre. The position must then name the
    // centre too: 316 + 80 / 2 = 356 and 58 + 54 / 2 = 85, which keeps the box where Picture put
    // it.
    rotated->Rect().SetPivot({0.5f, 0.5f});
    rotated->Rect().SetAnchoredPosition({356, -85});
    rotated->Rect().SetRotation(30);
    // The two escaped bytes are the degree sign in UTF-8.
    Label(p, "ShapesCaption", "rounded, circle, ring, rotated 30\xC2\xB0", 16, 126, 390, 20, 14, kMuted);

    Picture(p, "Track", 16, 168, 200, 26,
            SpriteShapes::RoundedRect(200, 26, 13, Color::FromBytes(20, 24, 40)));
    Image* bar =
        Picture(p, "HorizontalFill", 16, 168, 200, 26, SpriteShapes::RoundedRect(200, 26, 13, kGreen));
    bar->SetFillMethod(FillMethod::Horizontal);
    // Shows 0.65 * 200 = 130 units of the bar; the track, created earlier with the same rectangle,
    // is seen in the other 70.
    bar->SetFillAmount(0.65f);
    Label(p, "HorizontalCaption", "horizontal 65%", 16, 200, 200, 20, 14, kMuted);

    Picture(p, "VTrack", 240, 150, 30, 110,
            SpriteShapes::RoundedRect(30, 110, 8, Color::FromBytes(20, 24, 40)));
    Image* column =
        Picture(p, "VerticalFill", 240, 150, 30, 110, SpriteShapes::RoundedRect(30, 110, 8, kBlue));
    column->SetFillMethod(FillMethod::Vertical);
    // Shows 0.4 * 110 = 44 units of the column's height.
    column->SetFillAmount(0.4f);
    Label(p, "VerticalCaption", "vertical 40%", 214, 266, 90, 20, 14, kMuted, TextAnchor::UpperCenter);

    Picture(p, "RadialBack", 310, 150, 90, 90, SpriteShapes::Ring(90, 14, Color::FromBytes(20, 24, 40)));
    Image* radial = Picture(p, "RadialFill", 310, 150, 90, 90, SpriteShapes::Ring(90, 14, kAccent));
    radial->SetFillMethod(FillMethod::Radial360);
    radial->SetFillOrigin(FillOrigin::RadialTop);
    // A sweep of 0.7 * 360 = 252 degrees, starting from the top.
    radial->SetFillAmount(0.7f);
    // A child of the ring with the same size, so the value is centred on it and draws over it.
    Label(&radial->GetObject(), "Value", "70%", 0, 0, 90, 90, 18, kWhite, TextAnchor::MiddleCenter, true);
    Label(p, "RadialCaption", "radial 70% from the top", 290, 246, 130, 20, 14, kMuted,
          TextAnchor::UpperCenter);

    Image* pie = Picture(p, "Pie", 16, 236, 80, 80, SpriteShapes::Circle(80, kRed));
    pie->SetFillMethod(FillMethod::Radial360);
    pie->SetFillOrigin(FillOrigin::RadialRight);
    pie->SetFillClockwise(false);
    // Sweeps 0.35 * 360 = 126 degrees from the right, up and past the top.
    pie->SetFillAmount(0.35f);
    Label(p, "PieCaption", "radial 35%, counter-clockwise", 104, 280, 200, 40, 14, kMuted);
}

void BuildControls(Object* canvas) {
    Object* p = Panel(canvas, "Controls", "Buttons, toggles, input fields", 900, 80, 446, 336);
    GalleryButton(p, "Normal", "Normal", 16, 50, kBlue);
    Button* pressed = GalleryButton(p, "Pressed", "Pressed", 158, 50, kBlue);
    // Shown held down, as a finger resting on it would.
    pressed->OnPointerEvent(PointerEventType::Enter, {});
    // No Up event follows here, which is what leaves the button in its pressed look.
    pressed->OnPointerEvent(PointerEventType::Down, {});
    GalleryButton(p, "Disabled", "Disabled", 300, 50, kBlue)->SetInteractable(false);
    Label(p, "ButtonCaption", "normal, pressed, disabled", 16, 106, 400, 20, 14, kMuted);

    auto box = SpriteShapes::RoundedRect(34, 34, 7, Color::FromBytes(20, 24, 40), 2, kPanelEdge);
    auto tick = SpriteShapes::RoundedRect(20, 20, 4, kGreen);
    const char* names[] = {"Sound", "Vibration"};
    for (int i = 0; i < 2; ++i) {
        float x = 16 + static_cast<float>(i) * 210;
        Image* frame = Picture(p, names[i], x, 140, 34, 34, box);
        // A margin of (34 - 20) / 2 = 7 on each side centres the tick in its box.
        Image* mark = Picture(&frame->GetObject(), "Checkmark", 7, 7, 20, 20, tick);
        auto* toggle = frame->GetObject().AddComponent<Toggle>();
        // The mark is set before the state, so the toggle already has it when the state is
        // applied.
        toggle->SetCheckmark(mark);
        toggle->SetIsOnWithoutNotify(i == 0);
        Label(p, "ToggleLabel", std::string(names[i]) + (i == 0 ? " (on)" : " (off)"), x + 44, 146, 150, 24,
              18);
    }

    auto field = SpriteShapes::RoundedRect(414, 44, 8, Color::FromBytes(240, 242, 248), 2, kPanelEdge);
    const char* fields[] = {"PlayerName", "Password"};
    for (int i = 0; i < 2; ++i) {
        // The fields start at 196 and 258; the second ends at 302, just above the caption at 304.
        float y = 196 + static_cast<float>(i) * 62;
        Image* frame = Picture(p, fields[i], 16, y, 414, 44, field);
        Text* text = Label(&frame->GetObject(), "Text", "", 12, 0, 390, 44, 20, Color::FromBytes(20, 24, 40),
                           TextAnchor::MiddleLeft);
        auto* input = frame->GetObject().AddComponent<InputField>();
        // The text component, limit and content type come before SetText, so the text is set with
        // all of them in place.
        input->SetTextComponent(text);
        input->SetCharacterLimit(24);
        if (i == 1) input->SetContentType(InputField::ContentType::Password);
        input->SetText(i == 0 ? "player one" : "secret");
    }
    Label(p, "FieldCaption", "input fields: plain and masked password", 16, 304, 414, 20, 14, kMuted);
}

void BuildScrollGrid(Object* canvas) {
    Object* p = Panel(canvas, "Scrolling", "Scroll view with a grid (drag it)", 20, 432, 860, 316);
    Image* view = Picture(p, "ScrollView", 16, 48, 828, 252, nullptr, Color::FromBytes(20, 24, 40));
    // Clips the content, which is taller than the view. The view's own background is not affected,
    // as a mask applies only to what lies below its object.
    view->GetObject().AddComponent<RectMask>();
    auto* scroll = view->GetObject().AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    Object* content = ui::CreateElement(&view->GetObject(), "Content", {0, 0});
    auto& contentRect = RectOf(*content);
    // Anchored along the view's whole top edge, so the width follows the view. With the pivot at
    // the top, added height extends downwards.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    // Five columns need 5 * 150 + 4 * 12 + 2 * 14 = 826 units, just inside the view's 828.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
    grid->SetCellSize({150, 64});
    grid->SetSpacing({12, 12});
    grid->SetPadding({14, 14, 14, 14});
    // The braces deduce a std::initializer_list, which has no index operator, hence the begin()
    // arithmetic below.
    auto cellSprites = {SpriteShapes::RoundedRect(150, 64, 10, Color::FromBytes(52, 62, 96)),
                        SpriteShapes::RoundedRect(150, 64, 10, Color::FromBytes(66, 52, 96))};
    for (int i = 0; i < 30; ++i) {
        ui::ButtonDef def("Cell " + std::to_string(i + 1));
        def.fontSize = 18;
        // Alternates the colour by row: cells 0 to 4 take the first sprite, 5 to 9 the second.
        def.sprite = *(cellSprites.begin() + (i / 5) % 2);
        ui::CreateButton(content, "Cell", {150, 64}, {}, def);
    }
    // Measured after the cells are added, since the height depends on their number: six rows need
    // 6 * 64 + 5 * 12 + 2 * 14 = 472 units, against 252 visible.
    contentRect.SetSizeDelta({0, grid->PreferredSize().y});
    grid->RebuildNow();
    // The content is sized, laid out and attached before the scroll position is set, because a
    // normalized position only has meaning relative to the content's extent.
    scroll->SetContent(&contentRect);
    scroll->SetVerticalNormalizedPosition(0.75f);
}

// Frame `index` of a spinner: eight dots, the bright one moving round.
SpritePtr SpinnerFrame(int index, int size) {
    // Four bytes per pixel, all zero, so pixels that no dot covers stay transparent.
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 0);
    // At size 110 the orbit is 39.6 and the dot radius 9.9, reaching 49.5 from the centre, so the
    // dots stay inside the 55 available.
    float c = size / 2.0f, orbit = size * 0.36f, dot = size * 0.09f;
    for (int k = 0; k < 8; ++k) {
        float a = std::numbers::pi_v<float> / 2 - k * std::numbers::pi_v<float> / 4;
        // The sine is subtracted because rows count downwards: at size 110 dot 0 is centred at x
        // 55, y 55 - 39.6 = 15.4.
        float cx = c + orbit * std::cos(a), cy = c - orbit * std::sin(a);
        // Dot `index` gets 1, the one before it 0.875, and so on down to 0.125 for the one after
        // it. Adding 8 keeps the remainder from going negative for an index of 0 to 7: index 0
        // with k 7 gives 1, not -7.
        float glow = 1.0f - static_cast<float>((index - k + 8) % 8) / 8.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Signed distance from the pixel's centre to the dot's edge, negative inside.
                float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - dot;
                // Softens the edge over one pixel: half a pixel inside is full cover, on the edge
                // 0.5, half a pixel outside none.
                float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                size_t i = (static_cast<size_t>(y) * size + x) * 4;
                // Skipping uncovered pixels keeps this dot from overwriting those drawn by the
                // others.
                if (cover <= 0) continue;
                px[i] = 255;
                px[i + 1] = static_cast<uint8_t>(140 + 100 * glow);
                px[i + 2] = 60;
                // The 0.25 floor keeps the dimmest dot visible: a glow of 0.125 at full cover
                // gives alpha 87, and a glow of 1 gives 255.
                px[i + 3] = static_cast<uint8_t>(255 * cover * (0.25f + 0.75f * glow));
            }
    }
    return Sprite::FromPixels(size, size, std::move(px), "spinner");
}

void BuildAnimationAndRow(Object* canvas) {
    Object* p = Panel(canvas, "Animation", "Frame animation and a row layout", 900, 432, 446, 316);
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 8; ++i) frames.push_back(SpinnerFrame(i, 110));
    Image* spinner = Picture(p, "Spinner", 24, 56, 110, 110, frames[3]);
    // No target is set, so the animation drives the Image on its own object. Eight frames at 8 per
    // second make one turn a second.
    spinner->GetObject().AddComponent<FrameAnimation>(frames, 8.0f, true);
    Label(p, "SpinnerCaption", "8 frames at 8 per second, looping", 150, 96, 280, 40, 16, kMuted);

    Object* row = Element(p, "ChipRow", 16, 200, 414, 90);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(14);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    const Color chips[] = {kRed, kGreen, kBlue, kAccent, kMuted};
    const char* values[] = {"1", "5", "10", "50", "100"};
    for (int i = 0; i < 5; ++i) {
        // Diameters run from 56 to 72 and add up to 320; with four gaps of 14 the row takes 376 of
        // its 414 units, so centring leaves 19 at each end.
        float d = 56 + static_cast<float>(i) * 4;
        Image* chip =
            ui::CreateImage(row, "Chip", {d, d}, {}, SpriteShapes::Circle(static_cast<int>(d), chips[i]));
        ui::CreateText(&chip->GetObject(), "Value", values[i], 18, {d, d}, {}, Color::FromBytes(20, 24, 40))
            ->SetBold(true);
    }
    Label(p, "RowCaption", "horizontal layout, centred", 16, 290, 414, 20, 14, kMuted);
}

}  // namespace

void BuildGallery(Scene& scene) {
    Object* canvas = ui::CreateCanvas(scene, "Canvas");
    // The zero size is only a placeholder until Stretch fits the image to the canvas.
    Image* background = ui::CreateImage(canvas, "Background", {0, 0}, {}, nullptr, kBackground);
    ui::Stretch(background->Rect());
    // Keeps the full-screen background from being returned by the hit test, so a touch on an empty
    // spot does not land on it.
    background->SetRaycastTarget(false);
    Label(canvas, "Title", "UI toolkit gallery", 24, 18, 600, 44, 34, kWhite, TextAnchor::UpperLeft, true);
    Label(canvas, "Subtitle", "reference canvas 1366 x 768", 26, 58, 600, 20, 16, kMuted);
    BuildTexts(canvas);
    BuildImages(canvas);
    BuildControls(canvas);
    BuildScrollGrid(canvas);
    BuildAnimationAndRow(canvas);
}

}  // namespace platform
