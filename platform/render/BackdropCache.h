// Keeps what lies under a full-screen see-through cover (the dimming backdrop behind a zoomed wheel) as one
// picture while none of it changes: a frame then copies that picture instead of drawing every item under the
// cover and blending the cover over the whole screen again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

class BackdropCache {
public:
    explicit BackdropCache(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Notes what items [0, end) and the clear colour draw this frame. Returns the picture to copy when it
    // holds exactly that.
    SDL_Texture* Describe(const std::vector<DrawItem>& items, size_t end, Color clear);
    // True when the same items were drawn the frame before too, so a picture of them is worth making.
    bool Held() const { return current_ == previous_; }
    // Makes the picture the render target; false when the renderer cannot draw into textures.
    bool BeginPicture(int w, int h);
    // Back to the screen; the picture now holds what Describe noted. Returns it.
    SDL_Texture* EndPicture();
    // Call once a frame after Describe (whatever was drawn).
    void EndFrame() { std::swap(previous_, current_); }

private:
    template <typename T>
    void Append(const T& value);
    void AppendItem(const DrawItem& item);

    SDL_Renderer* sdl_;
    SDL_Texture* picture_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
    bool canDraw_ = true;
    std::vector<unsigned char> current_, previous_, cached_;  // reused, so a steady frame allocates nothing
};

}  // namespace platform
