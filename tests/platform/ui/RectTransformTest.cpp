// Rectangle geometry: world corners for anchors and pivots, point transforms and the size notice.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using platform::testing::UiScene;

namespace {

struct CornerCase {
    const char* name;
    // sizeDelta is added to the span between the anchors. With equal anchors it is the size
    // itself; stretched over the 400 x 200 parent, (-20, -40) gives 380 x 160.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta, scale;
    // In degrees, counter-clockwise. The quarter turn takes the corner at (-50, -25) from the
    // pivot to (25, -50), which is (708, 334) in the world.
    float rotation;
    // Corners keep their number when the rectangle turns, so after the quarter turn corner 0 lies
    // to the right of corner 2.
    Vec2 bottomLeft, topRight;  // world corners 0 and 2
};

// The parent is 400 x 200, centred on the 1366 x 768 canvas: it spans x 483..883, y 284..484.
const CornerCase kCorners[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {1, 1},
     0,
     {633, 359},
     {733, 409}},
    {"bottom-left anchor and pivot",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     {1, 1},
     0,
     {493, 304},
     {593, 354}},
    {"top-right anchor and pivot",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {100, 50},
     {1, 1},
     0,
     {773, 424},
     {873, 474}},
    {"stretch with inset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -40},
     {1, 1},
     0,
     {493, 304},
     {873, 464}},
    {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {1, 1}, 0, {483, 454}, {883, 484}},
    {"scaled about a top-left pivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {0, 0},
     {100, 50},
     {2, 2},
     0,
     {683, 284},
     {883, 384}},
    {"rotated a quarter turn",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {1, 1},
     90,
     {708, 334},
     {658, 434}},
};

TEST(RectTransformTest, WorldCornersFollowAnchorsPivotScaleAndRotation) {
    UiScene s;
    Object* parent = ui::CreateElement(s.canvas, "parent", {400, 200});
    for (const auto& c : kCorners) {
        SCOPED_TRACE(c.name);
        // The children of earlier cases stay under the same parent; each is placed from the
        // parent's rectangle alone.
        Object* child = ui::CreateElement(parent, c.name, {0, 0});
        auto& r = RectOf(*child);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.position);
        r.SetSizeDelta(c.sizeDelta);
        r.SetLocalScale(c.scale);
        r.SetRotation(c.rotation);
        auto corners = r.WorldCorners();
        EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 1e-3);
        EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 1e-3);
        EXPECT_NEAR(corners[2].x, c.topRight.x, 1e-3);
        EXPECT_NEAR(corners[2].y, c.topRight.y, 1e-3);
    }
}

TEST(RectTransformTest, PointTransformsAndLocalPositionAgree) {
    UiScene s;
    Object* parent = ui::CreateElement(s.canvas, "parent", {400, 200});
    // Turns the parent so that world and local axes differ. The local and anchored positions
    // checked next are measured in the parent's own frame and do not change with it.
    RectOf(*parent).SetRotation(30);
    Object* child = ui::CreateElement(parent, "child", {100, 50});
    auto& r = RectOf(*child);
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetAnchoredPosition({10, 20});
    // The anchor is the parent's bottom-left corner, 200 left and 100 below its pivot.
    EXPECT_EQ(r.LocalPosition(), (Vec2{-190, -80}));
    // The same relation backwards: moving the pivot point onto the parent's pivot puts it 200
    // right of and 100 above the anchor.
    r.SetLocalPosition({0, 0});
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{200, 100}));

    // Uneven scale combined with rotation makes the order of operations matter, so the round trip
    // only works if the inverse undoes the steps in reverse.
    r.SetLocalScale({1.5f, 0.5f});
    r.SetRotation(-45);
    for (Vec2 p : {Vec2{0, 0}, Vec2{37, -12}, Vec2{100, 50}}) {
        Vec2 back = r.InverseTransformPoint(r.TransformPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    EXPECT_TRUE(r.ContainsWorldPoint(r.WorldCenter()));
    Vec2 world{900, 100};
    // The target is given in world space, so it has to be carried back through the parent's
    // rotation before it is stored.
    r.SetWorldPosition(world);
    EXPECT_NEAR(r.WorldPosition().x, world.x, 1e-3);
    EXPECT_NEAR(r.WorldPosition().y, world.y, 1e-3);
}

TEST(RectTransformTest, SizeNoticeReachesStretchingChildrenOnlyAndOnlyOnChange) {
    UiScene s;
    Object* parent = ui::CreateElement(s.canvas, "parent", {400, 200});
    Object* stretched = ui::CreateElement(parent, "stretched", {0, 0});
    // An inset of 10 on every side makes the child 20 smaller than its parent both ways, hence 280
    // x 180 for a parent of 300 x 200.
    ui::Stretch(RectOf(*stretched), 10);
    Object* fixed = ui::CreateElement(parent, "fixed", {50, 50});
    std::vector<Vec2> stretchedSizes;
    int fixedNotices = 0;
    auto a = RectOf(*stretched).SizeChanged().Subscribe([&](Vec2 v) { stretchedSizes.push_back(v); });
    auto b = RectOf(*fixed).SizeChanged().Subscribe([&](Vec2) { ++fixedNotices; });

    RectOf(*parent).SetSizeDelta({300, 200});
    // Setting the same size again changes nothing, so only one notice is expected from the two
    // calls.
    RectOf(*parent).SetSizeDelta({300, 200});
    EXPECT_EQ(stretchedSizes, (std::vector<Vec2>{{280, 180}}));
    // Its anchors do not span the parent, so its size stays 50 x 50 whatever the parent does.
    EXPECT_EQ(fixedNotices, 0);

    // Hidden elements hear nothing; shown again they start from their current size.
    stretched->SetActive(false);
    RectOf(*parent).SetSizeDelta({500, 200});
    stretched->SetActive(true);
    // The change to 480 x 180 made while hidden is never reported, not even on being shown; the
    // next entry comes from this change of height.
    RectOf(*parent).SetSizeDelta({500, 300});
    EXPECT_EQ(stretchedSizes, (std::vector<Vec2>{{280, 180}, {480, 280}}));
}

}  // namespace
