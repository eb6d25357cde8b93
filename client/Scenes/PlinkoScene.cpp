// Layout of the plinko board at 1366 x 768. The board keeps the demo geometry of PlinkoBoardDef in its own
// units and is drawn scaled up; everything on it is anchored at its pivot (the top centre), so an element's
// anchored position is its board point.
#include "client/Scenes/PlinkoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "Plinko/PlinkoBoardDef.h"
#include "Plinko/PlinkoUIBallAnimator.h"
#include "Plinko/PlinkoUIPegGenerator.h"
#include "Shell/DynamicCanvasScaler.h"
#include "client/Scenes/ShellServices.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;
using plinko::PlinkoPoint;

namespace {

constexpr float kBoardScale = 1.5f;
constexpr float kBoardTop = 356;  // canvas y of the board's top edge
// Room around the board, so the outer slots' bins stay inside the frame.
constexpr float kFramePadding = 20;
constexpr Vec2 kPegSize{6, 6};
constexpr Vec2 kBallSize{6, 6};
constexpr Vec2 kSlotSize{26, 16};
constexpr float kDotSize = 2.8f;
constexpr float kDotSpacing = 5;

// Pixels a length of board units covers on the reference canvas.
int Px(float units) {
    return static_cast<int>(std::lround(units * kBoardScale));
}

RectTransform& AnchorAtBoardPivot(Object& element) {
    RectTransform& rect = RectOf(element);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    return rect;
}

Image* OnBoard(Object* parent, std::string name, Vec2 size, PlinkoPoint at, SpritePtr sprite) {
    Image* image = ui::CreateImage(parent, std::move(name), size, {at.x, at.y}, std::move(sprite));
    AnchorAtBoardPivot(image->GetObject());
    return image;
}

// A layer over the whole board with the board's own pivot, so its children share the board's space.
Object* BoardLayer(Object* board, std::string name, const plinko::PlinkoRect& area) {
    Object* layer = ui::CreateElement(board, std::move(name), {area.width, area.height});
    AnchorAtBoardPivot(*layer).SetPivot({0.5f, 1});
    return layer;
}

// Dots every few units along the planned moves, replacing the last drop's.
void DrawPathDots(Object& layer, const std::vector<PlinkoPoint>& points, const SpritePtr& dot) {
    for (Object* old : layer.Children()) old->Destroy();
    for (size_t k = 1; k < points.size(); ++k) {
        PlinkoPoint a = points[k - 1], d = points[k] - points[k - 1];
        int steps = std::max(1, static_cast<int>(std::sqrt(d.SqrMagnitude()) / kDotSpacing));
        for (int s = 0; s <= steps; ++s) {
            OnBoard(&layer, "Dot", {kDotSize, kDotSize}, a + d * (static_cast<float>(s) / steps), dot);
        }
    }
}

void BuildSidePanel(Object* canvas) {
    ui::CreateText(canvas, "Title", "Plinko", style::kTitleSize, {300, 60}, {-510, 250}, style::kAccent)
        ->SetBold(true);
    Text* hint = ui::CreateText(
        canvas, "Hint", "Press a slot's number: the ball finds its way through the pegs into that slot.",
        style::kBodySize, {300, 120}, {-510, 150}, style::kMutedText);
    hint->SetWrap(true);
}

Object* BuildBoard(Object* canvas, const plinko::PlinkoBoardDef& def) {
    const plinko::PlinkoRect& area = def.boardArea;
    Vec2 framed{area.width * kBoardScale + kFramePadding * 2, area.height * kBoardScale + kFramePadding * 2};
    ui::CreateImage(canvas, "BoardFrame", framed, {0, kBoardTop - area.height * kBoardScale / 2},
                    SpriteShapes::RoundedRect(static_cast<int>(framed.x), static_cast<int>(framed.y), 20,
                                              style::kPanel, 3, style::kPanelBorder));
    Object* board = ui::CreateElement(canvas, "Board", {area.width, area.height}, {0, kBoardTop});
    auto& rect = RectOf(*board);
    rect.SetPivot({0.5f, 1});
    rect.SetLocalScale({kBoardScale, kBoardScale});
    return board;
}

void BuildSlots(Object* board, const plinko::PlinkoBoardDef& def, PlinkoUIBallAnimator& animator) {
    Object* layer = BoardLayer(board, "Slots", def.boardArea);
    auto bin = SpriteShapes::RoundedRect(Px(kSlotSize.x), Px(kSlotSize.y), 6, style::kBackground, 2,
                                         style::kPanelBorder);
    for (int k = 0; k < plinko::PlinkoBoardDef::kSlotCount; ++k) {
        Image* slot = OnBoard(layer, "Slot" + std::to_string(k), kSlotSize, *def.slots[k], bin);
        animator.slots[k] = &slot->Rect();
    }
}

void BuildPegs(Object* board, const plinko::PlinkoBoardDef& def, PlinkoUIBallAnimator& animator) {
    Object* pegs = BoardLayer(board, "Pegs", def.boardArea);
    Image* peg =
        OnBoard(board, "PegTemplate", kPegSize, {}, SpriteShapes::Circle(Px(kPegSize.x), style::kFeltLine));
    peg->GetObject().SetActive(false);
    auto* generator = board->AddComponent<PlinkoUIPegGenerator>();
    generator->pegContainer = &RectOf(*pegs);
    generator->pegTemplate = &peg->Rect();
    generator->GeneratePegs();
    animator.pegContainer = &RectOf(*pegs);
}

void BuildSlotButtons(Object* canvas, const plinko::PlinkoBoardDef& def, PlinkoUIBallAnimator& animator,
                      Object& dots) {
    Object* row = ui::CreateElement(canvas, "SlotButtons", {style::kReference.x, 44},
                                    {0, kBoardTop - def.boardArea.height * kBoardScale - kFramePadding - 32});
    auto dot = SpriteShapes::Circle(Px(kDotSize) + 1, style::kAccent.WithAlpha(0.7f));
    for (int k = 0; k < plinko::PlinkoBoardDef::kSlotCount; ++k) {
        ui::ButtonDef label(std::to_string(k));
        label.fontSize = 20;
        label.bold = true;
        label.sprite = SpriteShapes::RoundedRect(40, 40, 10, style::kButton);
        Button* button = ui::CreateButton(row, "Slot" + std::to_string(k), {40, 40},
                                          {def.slots[k]->x * kBoardScale, 0}, label);
        button->AddClickListener(animator, [&animator, &dots, dot, k](Button&) {
            if (animator.PlayToSlot(k)) DrawPathDots(dots, animator.PlannedPath(), dot);
        });
    }
}

}  // namespace

void BuildPlinkoScene(Scene& scene) {
    EnsureShellServices(scene);
    Object* canvas = ui::CreateCanvas(scene);
    canvas->AddComponent<DynamicCanvasScaler>();
    ui::Stretch(*ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kBackground)
                     ->GetObject()
                     .GetComponent<RectTransform>());
    BuildSidePanel(canvas);

    const plinko::PlinkoBoardDef def;
    Object* board = BuildBoard(canvas, def);
    auto* animator = board->AddComponent<PlinkoUIBallAnimator>();
    animator->boardArea = &RectOf(*board);
    // Finer than the default cell, so the gaps between the pegs of a row are open to the search and the
    // ball's way runs through the field instead of round it.
    animator->gridCellSize = 3;
    BuildSlots(board, def, *animator);
    Object* dots = BoardLayer(board, "PathDots", def.boardArea);
    BuildPegs(board, def, *animator);
    Image* spawn = OnBoard(board, "SpawnPoint", {10, 10}, def.spawnPoint,
                           SpriteShapes::Ring(Px(10), 2, style::kMutedText));
    animator->spawnPoint = &spawn->Rect();
    Image* ball = OnBoard(board, "Ball", kBallSize, def.spawnPoint,
                          SpriteShapes::Circle(Px(kBallSize.x), style::kAccent));
    animator->ball = &ball->Rect();
    BuildSlotButtons(canvas, def, *animator, *dots);
}

}  // namespace scenes
