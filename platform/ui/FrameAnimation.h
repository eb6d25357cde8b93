// Sprite frames shown one after another on an image (the one on the same object unless set) at a frame
// rate, looping or once, on game time. It restarts from the first frame whenever its object is shown
// again. At the end of each pass it raises OnEnded and, when an end operation is named, calls that
// operation on its object through Object::SendMessage, as an animation event at the last frame would.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace platform {

class FrameAnimation : public Cloneable<FrameAnimation> {
public:
    FrameAnimation() = default;
    FrameAnimation(std::vector<SpritePtr> frames, float framesPerSecond, bool loop)
        : frames_(std::move(frames)), fps_(framesPerSecond), loop_(loop) {}
    FrameAnimation(const FrameAnimation& other);

    void SetFrames(std::vector<SpritePtr> frames) { frames_ = std::move(frames); }
    const std::vector<SpritePtr>& Frames() const { return frames_; }
    float FramesPerSecond() const { return fps_; }
    void SetFramesPerSecond(float fps) { fps_ = fps; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetTarget(Image* image) { target_ = image; }
    // The operation called at the end of each pass; empty for none.
    void SetEndOperation(std::string name) { endOperation_ = std::move(name); }

    void Restart();
    int CurrentFrame() const { return frame_; }
    bool IsPlaying() const { return playing_; }
    Event<>& OnEnded() { return ended_; }

protected:
    void OnEnable() override { Restart(); }
    void Update() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Show();
    void PassEnded();

    std::vector<SpritePtr> frames_;
    float fps_ = 12;
    bool loop_ = true;
    Ref<Image> target_;
    std::string endOperation_;

    double time_ = 0;
    int frame_ = 0;
    bool playing_ = false;
    bool warnedNoReceiver_ = false;
    Event<> ended_;
};

}  // namespace platform
