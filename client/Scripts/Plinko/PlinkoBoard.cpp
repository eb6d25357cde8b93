// Refusals in the order they are checked, then the path and the moves.
#include "Plinko/PlinkoBoard.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "Plinko/PlinkoClearance.h"
#include "Plinko/PlinkoGrid.h"
#include "Plinko/PlinkoPathFinder.h"
#include "platform/core/Log.h"

namespace plinko {
namespace {

// Plans a ball's drop into a chosen slot and allows one drop at a time. PlayToSlot checks the
// scene and the settings, Plan searches a grid for a path and tests the result again, and Moves
// turns it into points and durations. FindPath plans from any start without marking a drop as
// running. After a successful PlayToSlot the caller has to end the drop with Land or Stop, or
// later drops are refused.
PlinkoDropResult Refused(std::string error) {
    platform::Log::Error(error);
    PlinkoDropResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

PlinkoBoard::PlinkoBoard(PlinkoBoardDef def) : def_(std::move(def)) {}

PlinkoDropResult PlinkoBoard::PlayToSlot(int slotIndex, PlinkoSceneState scene) {
    if (animating_) {
        // Built by hand because Refused would log this as an error, and a second request during a
        // drop is only a warning.
        PlinkoDropResult busy;
        busy.error = "Plinko animation is already running.";
        platform::Log::Warning(busy.error);
        return busy;
    }
    if (!scene.referencesAssigned) return Refused("Assign BoardArea, PegContainer, SpawnPoint and Ball.");
    if (auto error = CheckSlots(slotIndex)) return Refused(*error);
    if (!scene.ballHasParent) return Refused("Ball must have a RectTransform as its parent.");
    if (auto error = CheckCellSize()) return Refused(*error);

    PlinkoDropResult result = Plan(def_.spawnPoint, slotIndex);
    if (result.ok) {
        animating_ = true;
        // Kept so that Land can name the slot.
        droppingSlot_ = slotIndex;
    }
    return result;
}

// Does not look at animating_, so it can be asked while a drop runs.
PlinkoDropResult PlinkoBoard::FindPath(PlinkoPoint start, int slotIndex) const {
    if (auto error = CheckSlots(slotIndex)) return Refused(*error);
    if (auto error = CheckCellSize()) return Refused(*error);
    return Plan(start, slotIndex);
}

void PlinkoBoard::Land() {
    // A second call, or one that comes after Stop, logs nothing.
    if (!animating_) return;
    animating_ = false;
    // Written on the stack: a landing happens in a frame of play, which allocates nothing.
    constexpr std::string_view kLanded = "Ball landed in server-selected slot ";
    // The longest 32-bit int, -2147483648, takes 11 characters, so 12 leave to_chars enough room.
    std::array<char, kLanded.size() + 12> line{};
    char* end = std::copy(kLanded.begin(), kLanded.end(), line.begin());
    end = std::to_chars(end, line.data() + line.size(), droppingSlot_).ptr;
    platform::Log::Info({line.data(), static_cast<size_t>(end - line.data())});
}

// droppingSlot_ keeps its old value, which does no harm: Land reads it only while a drop runs, and
// PlayToSlot sets it anew.
void PlinkoBoard::Stop() {
    animating_ = false;
}

// Checks the number of slots, then that each one is assigned, then the index. A pass means that
// def_.slots[slotIndex] exists and holds a point.
std::optional<std::string> PlinkoBoard::CheckSlots(int slotIndex) const {
    if (def_.slots.size() != PlinkoBoardDef::kSlotCount) return "Exactly 14 slots are required.";
    for (size_t k = 0; k < def_.slots.size(); ++k) {
        if (!def_.slots[k]) return "Slot " + std::to_string(k) + " is not assigned.";
    }
    if (slotIndex < 0 || slotIndex >= PlinkoBoardDef::kSlotCount)
        return "Slot index must be between 0 and 13.";
    return std::nullopt;
}

std::optional<std::string> PlinkoBoard::CheckCellSize() const {
    // Written so that a NaN is refused too.
    if (!(def_.gridCellSize >= 2.f)) return "Grid Cell Size must be at least 2.";
    return std::nullopt;
}

// Reads the target slot without a check of its own, so CheckSlots must have passed; both callers
// see to that. The tests on the two ends come before the grid is built, so a misplaced spawn point
// or slot gets its own message instead of a failed search.
PlinkoDropResult PlinkoBoard::Plan(PlinkoPoint start, int slotIndex) const {
    if (def_.pegs.empty()) return Refused("No pegs found under PegContainer.");
    PlinkoClearance clearance(def_.boardArea, def_.ballRadius, def_.pegs, def_.clearancePadding);
    PlinkoPoint target = *def_.slots[slotIndex];
    if (!clearance.InsideBoard(start) || !clearance.InsideBoard(target)) {
        return Refused("Spawn point or target slot is outside BoardArea.");
    }
    if (clearance.PointBlocked(start, 0.f) || clearance.PointBlocked(target, 0.f)) {
        return Refused("Spawn point or target is too close to a peg. Adjust the layout or object sizes.");
    }
    std::optional<PlinkoGrid> grid = PlinkoGrid::Build(clearance, def_.gridCellSize);
    if (!grid) return Refused("BoardArea is too small for the grid.");

    PlinkoPathFinder finder(*grid, clearance);
    std::optional<std::vector<PlinkoPoint>> path = finder.FindPath(start, target);
    if (!path || path->empty()) {
        return Refused(
            "No safe path found. Reduce the grid cell size, adjust the board, or increase the gaps between "
            "pegs.");
    }
    // The ball is placed at start and goes straight to the path's second point even when the path
    // begins at a grid node, so that first move must be clear as well.
    if (!clearance.ValidatePath(*path) || !clearance.SegmentIsSafe(start, (*path)[1])) {
        return Refused(
            "Path failed the continuous clearance check. Try a smaller grid cell size or a wider peg "
            "layout.");
    }
    return Moves(start, *path);
}

// Expects a path that Plan has already tested. There is one duration for each move, so one fewer
// than the points: a path of 4 points gives two row durations and then the final one.
PlinkoDropResult PlinkoBoard::Moves(PlinkoPoint start, const std::vector<PlinkoPoint>& path) const {
    PlinkoDropResult result;
    result.ok = true;
    result.points = path;
    // The path may begin at a grid node, but the ball has to leave from the exact start.
    result.points.front() = start;
    for (size_t k = 1; k < path.size(); ++k) {
        result.durations.push_back(k + 1 == path.size() ? def_.finalMoveDuration : def_.rowMoveDuration);
    }
    return result;
}

}  // namespace plinko
