// Scene measurements in board space (positions by pivot, radii by the farthest corner) and the drop's
// sequence of anchored moves.
#include "Plinko/PlinkoUIBallAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

using platform::RectTransform;
using platform::Vec2;

bool PlinkoUIBallAnimator::PlayToSlot(int winningSlotIndex) {
    // A sequence that dies with its ball ends without a kill notice; the board must not stay busy then.
    if (board_.IsAnimating() && !activeSequence.IsActive()) board_.Stop();
    plinko::PlinkoSceneState scene = MeasureScene();
    plinko::PlinkoDropResult drop = board_.PlayToSlot(winningSlotIndex, scene);
    if (!drop.ok) return false;
    plannedPath_ = drop.points;
    Play(drop, winningSlotIndex);
    return true;
}

void PlinkoUIBallAnimator::OnDisable() {
    if (activeSequence.IsActive()) activeSequence.Kill();
    activeSequence = {};
    board_.Stop();
}

plinko::PlinkoSceneState PlinkoUIBallAnimator::MeasureScene() {
    plinko::PlinkoSceneState scene;
    scene.referencesAssigned = boardArea && pegContainer && spawnPoint && ball;
    if (!scene.referencesAssigned) return scene;
    scene.ballHasParent = ball->ParentRect() != nullptr;

    plinko::PlinkoBoardDef& def = board_.Def();
    platform::Rect rect = boardArea->LocalRect();
    def.boardArea = {rect.x, rect.y, rect.width, rect.height};
    def.pegs = MeasurePegs();
    def.spawnPoint = ToBoard(*spawnPoint);
    def.slots.clear();
    for (const auto& slot : slots) {
        def.slots.push_back(slot ? std::optional(ToBoard(*slot)) : std::nullopt);
    }
    def.ballRadius = MeasuredRadius(*ball);
    def.gridCellSize = gridCellSize;
    def.clearancePadding = clearancePadding;
    def.rowMoveDuration = rowMoveDuration;
    def.finalMoveDuration = finalMoveDuration;
    return scene;
}

plinko::PlinkoPoint PlinkoUIBallAnimator::ToBoard(const RectTransform& rect) const {
    Vec2 p = boardArea->InverseTransformPoint(rect.WorldPosition());
    return {p.x, p.y};
}

float PlinkoUIBallAnimator::MeasuredRadius(const RectTransform& rect) const {
    plinko::PlinkoPoint pivot = ToBoard(rect);
    float radius = 0;
    for (Vec2 corner : rect.WorldCorners()) {
        Vec2 p = boardArea->InverseTransformPoint(corner);
        radius = std::max(radius, std::hypot(p.x - pivot.x, p.y - pivot.y));
    }
    return radius;
}

std::vector<plinko::PlinkoPeg> PlinkoUIBallAnimator::MeasurePegs() const {
    std::vector<plinko::PlinkoPeg> pegs;
    for (platform::Object* child : pegContainer->GetObject().Children()) {
        if (child->IsDestroying()) continue;
        if (auto* rect = child->GetComponent<RectTransform>())
            pegs.push_back({ToBoard(*rect), MeasuredRadius(*rect)});
    }
    return pegs;
}

Vec2 PlinkoUIBallAnimator::BallAnchoredAt(Vec2 world) const {
    // Anchored and local positions differ by where the anchors sit in the parent; the offset keeps the
    // ball's pivot on the point however the scene anchored it.
    Vec2 local = ball->ParentRect()->InverseTransformPoint(world);
    return local - (ball->LocalPosition() - ball->AnchoredPosition());
}

void PlinkoUIBallAnimator::Play(const plinko::PlinkoDropResult& drop, int slotIndex) {
    auto ballPoint = [this](plinko::PlinkoPoint p) {
        return BallAnchoredAt(boardArea->TransformPoint({p.x, p.y}));
    };
    // No sequence is left to kill: the board refuses a drop while one runs.
    RectTransform& rect = *ball;
    rect.SetAnchoredPosition(ballPoint(drop.points.front()));
    activeSequence = platform::Tweens::NewSequence(*this);
    for (size_t k = 1; k < drop.points.size(); ++k) {
        activeSequence.Append(
            platform::Tweens::MoveAnchored(rect, ballPoint(drop.points[k]), drop.durations[k - 1])
                .SetEase(movementEase));
    }
    Vec2 landing = BallAnchoredAt(slots[slotIndex]->WorldPosition());
    platform::Ref<RectTransform> ballRef = ball;
    activeSequence
        .OnComplete([this, ballRef, landing] {
            if (ballRef) ballRef->SetAnchoredPosition(landing);
            board_.Land();
        })
        .OnKill([this] { board_.Stop(); });
}
