// Frame animations: frame timing, the end operation, looping and the restart when shown again.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/SpriteShapes.h"

using namespace platform;
using platform::testing::UiScene;

namespace {

// Registers its operation under the same name that AnimScene passes to SetEndOperation; the two
// strings must match for ends to count.
struct EndCounter : Cloneable<EndCounter> {
    int ends = 0;
    void Awake() override {
        DefineOperation("StopHighlightAnim", [this] { ++ends; });
    }
};

// Members initialise in declaration order, and each uses earlier ones: image needs the base's
// canvas, obj needs image, and counter needs obj. Keep that order.
struct AnimScene : UiScene {
    std::vector<SpritePtr> frames{SpriteShapes::Circle(4, {}), SpriteShapes::Circle(6, {}),
                                  SpriteShapes::Circle(8, {})};
    Image* image = ui::CreateImage(canvas, "marker", {50, 50}, {});
    Object& obj = image->GetObject();
    EndCounter* counter = obj.AddComponent<EndCounter>();
    FrameAnimation* anim = nullptr;
    explicit AnimScene(bool loop) {
        anim = obj.AddComponent<FrameAnimation>(frames, 10.0f, loop);
        anim->SetEndOperation("StopHighlightAnim");
    }
};

TEST(FrameAnimationTest, OncePlaysEachFrameThenCallsTheEndOperationOnce) {
    AnimScene s(false);
    EXPECT_EQ(s.image->GetSprite(), s.frames[0]);
    // At 10 frames a second, frame 1 shows from 0.1 to 0.2 s, so 0.15 s lies well inside it.
    s.h.RunFor(0.15, 100);
    EXPECT_EQ(s.image->GetSprite(), s.frames[1]);
    s.h.RunFor(1.0, 100);
    EXPECT_EQ(s.image->GetSprite(), s.frames[2]);
    EXPECT_EQ(s.counter->ends, 1);
    EXPECT_FALSE(s.anim->IsPlaying());

    s.obj.SetActive(false);
    s.obj.SetActive(true);
    EXPECT_EQ(s.image->GetSprite(), s.frames[0]) << "shown again, it starts over";
    // Longer than the 0.3 s pass, so the restarted animation ends once more.
    s.h.RunFor(0.5, 100);
    EXPECT_EQ(s.counter->ends, 2);
}

TEST(FrameAnimationTest, LoopCallsTheEndOperationAtEveryPass) {
    AnimScene s(true);
    s.h.RunFor(1.0, 100);  // 0.3 s per pass
    // Passes end at 0.3, 0.6 and 0.9 s; the fourth is still running at 1.0 s.
    EXPECT_EQ(s.counter->ends, 3);
    EXPECT_TRUE(s.anim->IsPlaying());
}

}  // namespace
