// Frame stepping, restarts and the end event.
#include "platform/ui/FrameAnimation.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace platform {

// Adds game time in Update and shows frame floor(time * rate), so 0.3 s at 12 per second is frame
// 3. Listeners and the end operation may destroy the component, hence the Ref checks after those
// calls. A copy takes the settings only; playback state and listeners start fresh.
FrameAnimation::FrameAnimation(const FrameAnimation& other)
    : Cloneable(other),
      frames_(other.frames_),
      fps_(other.fps_),
      loop_(other.loop_),
      target_(other.target_),
      endOperation_(other.endOperation_) {}

void FrameAnimation::OnCloned(const CloneMap& map) {
    target_ = map.Remap(target_);
}

void FrameAnimation::Restart() {
    time_ = 0;
    frame_ = 0;
    // With no frames or a rate not above zero it stays stopped.
    playing_ = !frames_.empty() && fps_ > 0;
    Show();
}

void FrameAnimation::Show() {
    Image* image = target_.Get();
    if (!image) image = GetObject().GetComponent<Image>();
    if (image && frame_ < static_cast<int>(frames_.size())) image->SetSprite(frames_[frame_]);
}

void FrameAnimation::Update() {
    if (!playing_) return;
    time_ += GetEngine().Clock().DeltaTime();
    const int count = static_cast<int>(frames_.size());
    const double passLength = count / static_cast<double>(fps_);
    Ref<Component> alive(this);
    // One long step can finish several passes: with 8 frames at 8 per second, time 2.5 ends two
    // passes and leaves 0.5, frame 4.
    while (time_ >= passLength) {
        if (!loop_) {
            frame_ = count - 1;
            // Cleared before PassEnded, so a Restart made by a listener is not undone.
            playing_ = false;
            Show();
            PassEnded();
            return;
        }
        time_ -= passLength;
        PassEnded();
        // The end operation may hide the object (which restarts it on the next show) or destroy it.
        if (!alive || !IsActiveAndEnabled() || !playing_) return;
    }
    int frame = static_cast<int>(std::floor(time_ * fps_));
    if (frame != frame_) {
        frame_ = frame < count ? frame : count - 1;
        Show();
    }
}

void FrameAnimation::PassEnded() {
    Ref<Component> alive(this);
    ended_.Raise();
    if (!alive || endOperation_.empty()) return;
    if (!GetObject().SendMessage(endOperation_) && !warnedNoReceiver_) {
        warnedNoReceiver_ = true;
        Log::Warning("Frame animation on '" + GetObject().Name() + "': no component defines '" +
                     endOperation_ + "'");
    }
}

}  // namespace platform
