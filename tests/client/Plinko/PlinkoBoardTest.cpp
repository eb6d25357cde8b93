/*
 * Builds board definitions, asks PlinkoBoard for a drop into a chosen slot and checks the points
 * and durations it returns. The geometry is verified with separate distance code, so a mistake in
 * the path finder cannot hide behind its own test. FindPath is used where only the route matters;
 * PlayToSlot is used where logging and the busy state matter too. A successful PlayToSlot keeps
 * the board busy until Land or Stop is called, and a refused one returns no points and logs a
 * single line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Plinko/PlinkoBoard.h"
#include "Plinko/PlinkoPegLayout.h"
#include "client/Plinko/PlinkoPrinters.h"
#include "platform/core/Log.h"

using namespace plinko;

namespace {

// Half the diagonal of the square: 4 * 1.41421 / 2 = 2.8284. The two peg radii follow the same
// rule for squares of 3 and 6.
constexpr float kBall4 = 2.8284271f;  // measured radius of a 4 x 4 square
constexpr float kPeg3 = 2.1213203f;
constexpr float kPeg6 = 4.2426407f;

// The default field on the demo board: its inner edge (x = +-197.2) is closer to the last row's end
// pegs (+-180) than a peg gap is wide, so every way down passes between pegs of the last rows.
PlinkoBoardDef GeneratedField(float pegRadius, float ballRadius, float cellSize) {
    // Board area, spawn point, slots and padding keep their defaults; the tests change them
    // afterwards where they need to.
    PlinkoBoardDef def;
    def.pegs = PlinkoPeg::Field(PlinkoPegLayout{}.Layout(), pegRadius);
    def.ballRadius = ballRadius;
    def.gridCellSize = cellSize;
    return def;
}

// Projects p onto the line through a and b, where u is the fraction of the way from a to b, and
// measures to that spot. For p (5, 3), a (0, 0) and b (4, 0), u is 20 / 16 = 1.25, held at 1, so
// the distance is taken to b: hypot(1, 3) = 3.16. When a and b coincide u is 0, which avoids
// dividing by zero.
double SegmentDistance(PlinkoPoint p, PlinkoPoint a, PlinkoPoint b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double length2 = dx * dx + dy * dy;
    double u = length2 == 0.0 ? 0.0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    // Without this limit the distance would be to the endless line, and pegs beyond either end of
    // a move would count as being in its way.
    u = std::fmax(0.0, std::fmin(1.0, u));
    return std::hypot(p.x - (a.x + u * dx), p.y - (a.y + u * dy));
}

// Checked here from the settings alone, not with the path finder's own test: every move of the ball
// stays on the board and keeps ball radius + peg radius + padding from every peg centre.
::testing::AssertionResult BallMovesAreClear(const PlinkoBoardDef& def, const PlinkoDropResult& drop) {
    const float r = def.ballRadius;
    const PlinkoRect& b = def.boardArea;
    // Coordinates and radii are floats, so a ball that just touches a limit may come out slightly
    // past it.
    constexpr double kRounding = 1e-4;
    // Checking the points is enough for the edges: the area left to the ball's centre is a
    // rectangle, and a straight move between two points inside it cannot leave it.
    for (PlinkoPoint p : drop.points) {
        if (p.x < b.xMin + r - kRounding || p.x > b.XMax() - r + kRounding || p.y < b.yMin + r - kRounding ||
            p.y > b.YMax() - r + kRounding) {
            return ::testing::AssertionFailure() << "point (" << p.x << ", " << p.y << ") off the board";
        }
    }
    // Move k runs from point k - 1 to point k. Pegs are tested against the whole move, because a
    // peg can lie between two points that are both clear of it.
    for (size_t k = 1; k < drop.points.size(); ++k) {
        for (const PlinkoPeg& peg : def.pegs) {
            double gap = SegmentDistance(peg.center, drop.points[k - 1], drop.points[k]);
            double needed = double(r) + peg.radius + def.clearancePadding;
            if (gap < needed - kRounding) {
                return ::testing::AssertionFailure()
                       << "move " << k << " passes " << gap << " from peg (" << peg.center.x << ", "
                       << peg.center.y << "), needs " << needed;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct FieldCase {
    const char* name;
    float pegRadius;
    float ballRadius;
    float cellSize;
};

}  // namespace

// Tries every slot with four combinations of sizes, including the same pegs and ball on a coarser
// and a finer grid.
TEST(PlinkoBoard, EverySlotOfTheGeneratedFieldIsReachedClearOfEveryPeg) {
    const FieldCase cases[] = {
        {"pegs 3, ball 4, cell 6", kPeg3, kBall4, 6.f},
        {"pegs 6, ball 6, cell 6", kPeg6, kPeg6, 6.f},
        {"pegs 6, ball 6, cell 3", kPeg6, kPeg6, 3.f},
        {"pegs 6, ball 4, cell 4", kPeg6, kBall4, 4.f},
    };
    for (const FieldCase& c : cases) {
        PlinkoBoardDef def = GeneratedField(c.pegRadius, c.ballRadius, c.cellSize);
        PlinkoBoard board(def);
        for (int slot = 0; slot < PlinkoBoardDef::kSlotCount; ++slot) {
            SCOPED_TRACE(std::string(c.name) + ", slot " + std::to_string(slot));
            PlinkoDropResult drop = board.FindPath(def.spawnPoint, slot);
            ASSERT_TRUE(drop.ok) << drop.error;
            EXPECT_EQ(drop.points.front(), def.spawnPoint);
            // Exact equality matters here: the path has to end on the slot itself, not on the grid
            // node nearest to it. Slots are optional values, hence the dereference.
            EXPECT_EQ(drop.points.back(), *def.slots[slot]);
            ASSERT_EQ(drop.durations.size(), drop.points.size() - 1);
            EXPECT_FLOAT_EQ(drop.durations.back(), 0.25f);
            // The last move is the slow one at 0.25 and is checked above. Writing k + 1 on the
            // left avoids subtracting from an unsigned size, which would wrap around if it were 0.
            for (size_t k = 0; k + 1 < drop.durations.size(); ++k) EXPECT_FLOAT_EQ(drop.durations[k], 0.12f);
            EXPECT_TRUE(BallMovesAreClear(def, drop));
        }
    }
}

// The only peg is well to the side of the line, so the path holds just the spawn point and the
// slot, with no grid nodes between them. Its single move is also the last one and therefore takes
// 0.25.
TEST(PlinkoBoard, AClearStraightLineIsOneMove) {
    PlinkoBoardDef def;
    def.pegs = {PlinkoPeg{{100.f, -200.f}, kPeg3}};
    def.slots[7] = PlinkoPoint{0.f, -420.f};
    PlinkoBoard board(def);
    PlinkoDropResult drop = board.FindPath(def.spawnPoint, 7);
    ASSERT_TRUE(drop.ok) << drop.error;
    EXPECT_EQ(drop.points, (std::vector<PlinkoPoint>{def.spawnPoint, {0.f, -420.f}}));
    EXPECT_EQ(drop.durations, std::vector<float>{0.25f});
}

// The ball is wedged above two pegs, so the nearest free node lies across the left peg and the path
// begins there; a straight move from the spawn point to the path's next point decides the drop.
TEST(PlinkoBoard, TheFirstMoveFromTheSpawnPointIsCheckedLikeEveryOther) {
    struct Case {
        const char* name;
        std::vector<PlinkoPeg> pegs;
        PlinkoPoint spawn;
        PlinkoPoint slot;
        bool clear;
    };
    // In the first case the straight line from spawn to slot passes about 4.4 from the peg at (40,
    // 46), where the two radii alone need 7. In the second it stays about 8 from the peg at (22,
    // 52), where they need 5.
    const Case cases[] = {
        {"first move crosses a peg",
         {{{51.f, 44.f}, 5.f}, {{40.f, 46.f}, 5.f}},
         {46.f, 53.f},
         {35.f, 3.f},
         false},
        {"first move clear", {{{39.f, 50.f}, 5.f}, {{22.f, 52.f}, 3.f}}, {30.f, 50.f}, {4.f, 3.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlinkoBoardDef def;
        def.boardArea = {0.f, 0.f, 60.f, 60.f};
        def.ballRadius = 2.f;
        def.pegs = c.pegs;
        def.spawnPoint = c.spawn;
        // Only slot 0 is played, but a board with a missing slot is refused earlier with another
        // error, so all of them get the same point.
        def.slots.assign(PlinkoBoardDef::kSlotCount, c.slot);
        PlinkoBoard board(def);
        platform::LogCapture log;
        PlinkoDropResult drop = board.PlayToSlot(0);
        EXPECT_EQ(drop.ok, c.clear);
        EXPECT_EQ(board.IsAnimating(), c.clear);
        if (c.clear) {
            EXPECT_EQ(drop.points, (std::vector<PlinkoPoint>{c.spawn, c.slot}));
            EXPECT_TRUE(BallMovesAreClear(def, drop));
        } else {
            EXPECT_TRUE(drop.points.empty());
            EXPECT_EQ(log.Texts(),
                      std::vector<std::string>{"Path failed the continuous clearance check. Try a "
                                               "smaller grid cell size or a wider peg layout."});
        }
    }
}

// Each case starts from a field that works and spoils one thing in it, so the expected message can
// only come from that change. The result, the log and the idle state are then checked together.
TEST(PlinkoBoard, RefusalsLogOneErrorAndLeaveTheBoardIdle) {
    struct Case {
        const char* name;
        void (*change)(PlinkoBoardDef&, int& slot, PlinkoSceneState&);
        std::string error;
    };
    const Case cases[] = {
        {"references missing",
         [](PlinkoBoardDef&, int&, PlinkoSceneState& s) { s.referencesAssigned = false; },
         "Assign BoardArea, PegContainer, SpawnPoint and Ball."},
        {"13 slots", [](PlinkoBoardDef& d, int&, PlinkoSceneState&) { d.slots.pop_back(); },
         "Exactly 14 slots are required."},
        {"slot 5 empty", [](PlinkoBoardDef& d, int&, PlinkoSceneState&) { d.slots[5].reset(); },
         "Slot 5 is not assigned."},
        {"slot 14", [](PlinkoBoardDef&, int& i, PlinkoSceneState&) { i = 14; },
         "Slot index must be between 0 and 13."},
        {"slot -1", [](PlinkoBoardDef&, int& i, PlinkoSceneState&) { i = -1; },
         "Slot index must be between 0 and 13."},
        {"ball without parent", [](PlinkoBoardDef&, int&, PlinkoSceneState& s) { s.ballHasParent = false; },
         "Ball must have a RectTransform as its parent."},
        {"cell 1.5", [](PlinkoBoardDef& d, int&, PlinkoSceneState&) { d.gridCellSize = 1.5f; },
         "Grid Cell Size must be at least 2."},
        // The scene hands over only the container's direct children, so a field of nested pegs comes as none.
        {"no pegs", [](PlinkoBoardDef& d, int&, PlinkoSceneState&) { d.pegs.clear(); },
         "No pegs found under PegContainer."},
        {"spawn off the board",
         [](PlinkoBoardDef& d, int&, PlinkoSceneState&) {
             d.spawnPoint = {0.f, 10.f};
         },
         "Spawn point or target slot is outside BoardArea."},
        {"slot on a peg",
         [](PlinkoBoardDef& d, int& i, PlinkoSceneState&) {
             // Moves the slot that is about to be played onto a peg. Changing another slot would
             // not put the target of this drop too close.
             d.slots[i] = PlinkoPoint{0.f, -393.f};
         },
         "Spawn point or target is too close to a peg. Adjust the layout or object sizes."},
        {"board 2r + 5 wide",
         [](PlinkoBoardDef& d, int&, PlinkoSceneState&) {
             // After the ball's radius is taken off both sides, 5 units of width remain for its
             // centre, less than one cell of 6. Spawn and slots lie on the middle line at x = -r
             // and the only peg is far away, so the earlier checks pass and the grid size is what
             // fails.
             d.boardArea = {-2.f * d.ballRadius - 2.5f, -430.f, 2.f * d.ballRadius + 5.f, 430.f};
             d.spawnPoint = {-d.ballRadius, -5.f};
             d.pegs = {PlinkoPeg{{100.f, -100.f}, kPeg3}};
             d.slots.assign(PlinkoBoardDef::kSlotCount, PlinkoPoint{-d.ballRadius, -420.f});
         },
         "BoardArea is too small for the grid."},
        {"a wall across the board",
         [](PlinkoBoardDef& d, int&, PlinkoSceneState&) {
             // The wall's pegs are 6 apart, while a ball passing between two of them needs twice
             // 2.83 + 2.12, about 9.9. The row runs from -200 to 196 and so leaves no way round at
             // the board's inner edges either.
             for (float x = -200.f; x <= 200.f; x += 6.f) d.pegs.push_back({{x, -200.f}, kPeg3});
         },
         "No safe path found. Reduce the grid cell size, adjust the board, or increase the gaps between "
         "pegs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlinkoBoardDef def = GeneratedField(kPeg3, kBall4, 6.f);
        int slot = 3;
        PlinkoSceneState scene;
        // The change is made before the board is built, because the board is constructed from the
        // definition.
        c.change(def, slot, scene);
        PlinkoBoard board(def);
        platform::LogCapture log;
        PlinkoDropResult drop = board.PlayToSlot(slot, scene);
        EXPECT_FALSE(drop.ok);
        EXPECT_TRUE(drop.points.empty());
        EXPECT_EQ(drop.error, c.error);
        EXPECT_FALSE(board.IsAnimating());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, c.error);
    }
}

// A second drop must not disturb the first. It is refused with a warning where the other refusals
// log an error, and the ball still lands in the slot of the first drop, 4 and not 9.
TEST(PlinkoBoard, ADropWhileTheBallIsBusyIsRefusedWithAWarning) {
    PlinkoBoard board(GeneratedField(kPeg3, kBall4, 6.f));
    ASSERT_TRUE(board.PlayToSlot(4).ok);
    ASSERT_TRUE(board.IsAnimating());

    // Capturing starts after the first drop, so the single line counted below belongs to the
    // second.
    platform::LogCapture log;
    PlinkoDropResult second = board.PlayToSlot(9);
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.error, "Plinko animation is already running.");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Warning);
    EXPECT_TRUE(board.IsAnimating());

    board.Land();
    EXPECT_FALSE(board.IsAnimating());
    EXPECT_TRUE(log.Contains("Ball landed in server-selected slot 4"));

    // A drop stopped half way frees the board as well.
    ASSERT_TRUE(board.PlayToSlot(9).ok);
    // Stop frees the board without a landing, and the next drop is accepted straight away.
    board.Stop();
    EXPECT_FALSE(board.IsAnimating());
    EXPECT_TRUE(board.PlayToSlot(0).ok);
}
