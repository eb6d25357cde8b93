// UI frame cost: logic and layout of a 2,000-element tree per Engine::Step without drawing (steady, with a
// relayout of its 500-cell grid, all cells active, every frame, and with a pointer move hit-testing the whole
// tree), and headless drawing of the gallery at 1366 x 768 (frames per second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

constexpr int kCells = 500;  // four elements each: 2,000 elements

// Canvas, a masked scroll view and a grid of cells; each cell a button with a label, an icon and a badge.
std::vector<Object*> BuildTree(Scene& scene) {
    Object* canvas = ui::CreateCanvas(scene);
    Image* view = ui::CreateImage(canvas, "view", {1200, 700}, {});
    view->GetObject().AddComponent<RectMask>();
    auto* scroll = view->GetObject().AddComponent<ScrollRect>();
    Object* content = ui::CreateElement(&view->GetObject(), "content", {1200, 0});
    auto& contentRect = RectOf(*content);
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 10);
    grid->SetCellSize({110, 60});
    grid->SetSpacing({8, 8});
    auto cellSprite = SpriteShapes::RoundedRect(110, 60, 8, {0.3f, 0.3f, 0.5f, 1});
    std::vector<SpritePtr> frames{SpriteShapes::Circle(16, {1, 0, 0, 1}),
                                  SpriteShapes::Circle(16, {0, 1, 0, 1})};
    std::vector<Object*> cells;
    for (int i = 0; i < kCells; ++i) {
        ui::ButtonDef def("Cell " + std::to_string(i));
        def.sprite = cellSprite;
        Button* cell = ui::CreateButton(content, "cell", {110, 60}, {}, def);
        Image* icon = ui::CreateImage(&cell->GetObject(), "icon", {16, 16}, {-40, 0}, frames[0]);
        if (i % 10 == 0) icon->GetObject().AddComponent<FrameAnimation>(frames, 4.0f, true);
        ui::CreateText(&cell->GetObject(), "badge", std::to_string(i % 100), 12, {20, 16}, {40, 20});
        cells.push_back(&cell->GetObject());
    }
    contentRect.SetSizeDelta({0, grid->PreferredSize().y});
    scroll->SetContent(&contentRect);
    return cells;
}

void ReportMedian(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
}

template <class PerFrame>
void RunFrames(benchmark::State& state, PerFrame perFrame) {
    testing::TestHarness h;
    std::vector<Object*> cells;
    h.Register("Tree", [&](Scene& s) { cells = BuildTree(s); });
    h.Load("Tree");
    h.RunFor(0.1);  // starts, first layout
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int frame = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        perFrame(h, cells, frame++);
        h.Step(1.0 / 60);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ReportMedian(state, micros);
}

void BM_UiTreeFrameSteady(benchmark::State& state) {
    RunFrames(state, [](auto&, auto&, int) {});
}
BENCHMARK(BM_UiTreeFrameSteady)->Unit(benchmark::kMicrosecond);

// A cell hidden one frame and shown again the next, a different cell each time: the whole grid is laid
// out again every frame with every cell (or all but one) active.
void BM_UiTreeFrameRelayout(benchmark::State& state) {
    RunFrames(state, [](auto&, std::vector<Object*>& cells, int frame) {
        Object* cell = cells[static_cast<size_t>(frame / 2) % cells.size()];
        cell->SetActive(frame % 2 == 1);
    });
}
BENCHMARK(BM_UiTreeFrameRelayout)->Unit(benchmark::kMicrosecond);

// A pointer move each frame: enter/exit through a hit test of the whole tree.
void BM_UiTreeFramePointerMove(benchmark::State& state) {
    RunFrames(state, [](testing::TestHarness& h, auto&, int frame) {
        PointerInput::Of(h.GetEngine()).Move({300.0f + static_cast<float>(frame % 600), 400});
    });
}
BENCHMARK(BM_UiTreeFramePointerMove)->Unit(benchmark::kMicrosecond);

// Whole frames of the gallery drawn headless; items_per_second is frames per second.
void BM_GalleryHeadlessFrame(benchmark::State& state) {
    testing::TestHarness h;
    h.Register("Gallery", BuildGallery);
    h.Load("Gallery");
    auto renderer = Renderer::Create(h.GetEngine(), {.headless = true});
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    h.RunFor(0.1);
    for (auto _ : state) h.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GalleryHeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
