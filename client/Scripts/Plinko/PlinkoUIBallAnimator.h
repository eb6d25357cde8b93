// The plinko ball on a UI board: measures the board, its pegs, the ball and the slots in the board's own
// space, asks PlinkoBoard for the way into the chosen slot and tweens the ball along it. Every refusal,
// the path, the durations and the landing line are the board's decisions; this reads the scene and plays.
#pragma once

#include <vector>

#include "Plinko/PlinkoBoard.h"
#include "Plinko/PlinkoPoint.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

class PlinkoUIBallAnimator : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> boardArea;     // its rectangle bounds every path
    platform::Ref<platform::RectTransform> pegContainer;  // only its direct children are pegs
    platform::Ref<platform::RectTransform> spawnPoint;
    platform::Ref<platform::RectTransform> ball;  // placed by anchored position in its parent's space
    std::vector<platform::Ref<platform::RectTransform>> slots =
        std::vector<platform::Ref<platform::RectTransform>>(plinko::PlinkoBoardDef::kSlotCount);
    float gridCellSize = 6;
    float clearancePadding = 2;
    float rowMoveDuration = 0.12f;
    float finalMoveDuration = 0.25f;
    platform::Ease movementEase = platform::Ease::Linear;

    // Starts a drop into that slot; false (with one log line) when refused, the ball unmoved.
    bool PlayToSlot(int winningSlotIndex);
    bool IsAnimating() const { return board_.IsAnimating(); }
    // The points of the last drop that started, in board space: the spawn point, then each point the
    // ball moves to, the slot last.
    const std::vector<plinko::PlinkoPoint>& PlannedPath() const { return plannedPath_; }

protected:
    void OnDisable() override;

private:
    plinko::PlinkoSceneState MeasureScene();
    plinko::PlinkoPoint ToBoard(const platform::RectTransform& rect) const;
    float MeasuredRadius(const platform::RectTransform& rect) const;
    std::vector<plinko::PlinkoPeg> MeasurePegs() const;
    // The anchored position that puts the ball's pivot on a world point.
    platform::Vec2 BallAnchoredAt(platform::Vec2 world) const;
    void Play(const plinko::PlinkoDropResult& drop, int slotIndex);

    plinko::PlinkoBoard board_;
    platform::Sequence activeSequence;
    std::vector<plinko::PlinkoPoint> plannedPath_;
};
