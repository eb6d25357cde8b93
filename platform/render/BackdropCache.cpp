// The picture under a full-screen cover and the record of what it shows.
#include "platform/render/BackdropCache.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace platform {

// Decides when a kept texture can stand in for the items under a cover. Describe writes the
// frame's inputs as bytes into current_ and compares them with cached_, the bytes of the finished
// picture; Held compares them with the previous frame's. EndPicture copies current_ into cached_,
// so it must come before EndFrame swaps current_ away. The texture is owned here, so this object
// has to be destroyed before the SDL renderer.
BackdropCache::~BackdropCache() {
    if (picture_) SDL_DestroyTexture(picture_);
}

template <typename T>
void BackdropCache::Append(const T& value) {
    // Copying raw bytes is defined only for such types; text goes in by its characters instead.
    static_assert(std::is_trivially_copyable_v<T>);
    size_t at = current_.size();
    current_.resize(at + sizeof(T));
    std::memcpy(current_.data() + at, &value, sizeof(T));
}

// Everything that decides an item's pixels; a sprite's pixels by its identity and version.
void BackdropCache::AppendItem(const DrawItem& item) {
    Append(item.graphic);
    Append(item.toWorld);
    Append(item.local);
    Append(item.alpha);
    Append(item.clipped);
    // An unclipped item leaves its rectangle out, so a change in an unused value does not spoil
    // the match.
    if (item.clipped) Append(item.clip);
    Append(item.canvas->ScaleFactor());
    Append(item.canvas->ScreenSize());
    if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
        Append(image->DrawColor());
        const SpritePtr& sprite = image->GetSprite();
        Append(sprite.get());
        Append(sprite ? sprite->Version() : 0);
        Append(image->GetFillMethod());
        Append(image->FillOrigin());
        Append(image->FillClockwise());
        Append(image->FillAmount());
    } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
        Append(text->DrawColor());
        Append(text->DrawnFontSize());
        Append(text->Bold());
        Append(text->Alignment());
        Append(text->LineHeight());
        for (const TextLine& line : text->Lines()) {
            // The length keeps line breaks apart: "ab", "c" and "a", "bc" hold the same characters
            // in a row.
            Append(line.text.size());
            current_.insert(current_.end(), line.text.begin(), line.text.end());
        }
    }
}

SDL_Texture* BackdropCache::Describe(const std::vector<DrawItem>& items, size_t end, Color clear) {
    current_.clear();
    Append(clear);
    for (size_t i = 0; i < end && i < items.size(); ++i) AppendItem(items[i]);
    // An emptied cached_ cannot match, since current_ holds at least the clear colour.
    return picture_ && current_ == cached_ ? picture_ : nullptr;
}

bool BackdropCache::BeginPicture(int w, int h) {
    if (!canDraw_) return false;
    if (!picture_ || pictureW_ != w || pictureH_ != h) {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        pictureW_ = w;
        pictureH_ = h;
    }
    if (!picture_ || SDL_SetRenderTarget(sdl_, picture_) != 0) {
        Log::Info(std::string("Renderer: the backdrop is drawn every frame (") + SDL_GetError() + ")");
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = nullptr;
        // One failure settles it: later calls return at the top, so the message is logged once.
        canDraw_ = false;
        return false;
    }
    cached_.clear();  // holds nothing until the picture is finished
    return true;
}

SDL_Texture* BackdropCache::EndPicture() {
    SDL_SetRenderTarget(sdl_, nullptr);
    cached_ = current_;
    return picture_;
}

}  // namespace platform
