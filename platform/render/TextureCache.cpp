// Texture creation and eviction for sprites and text lines.
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontCache.h"

namespace platform {
namespace {
// A text line not drawn for this many frames (about five seconds at 60 fps) is freed.
constexpr uint64_t kTextIdleFrames = 300;
constexpr uint64_t kSweepEveryFrames = 60;

// ARGB8888 is the format SDL's fast blending paths are written for (the software renderer above all).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h, const uint8_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<Uint32> argb(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < argb.size(); ++i) {
        const uint8_t* p = rgba + i * 4;
        argb[i] = (Uint32{p[3]} << 24) | (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(renderer_, 1, 1, white);
}

TextureCache::~TextureCache() {
    for (auto& [id, e] : sprites_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : texts_)
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::ForSprite(const SpritePtr& sprite) {
    if (!sprite) return white_;
    SpriteEntry& e = sprites_[sprite->Id()];
    if (e.texture && e.version == sprite->Version()) return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = MakeTexture(renderer_, sprite->Width(), sprite->Height(), sprite->Pixels().data());
    e.version = sprite->Version();
    e.sprite = sprite;
    return e.texture;
}

TextureCache::TextTexture TextureCache::ForText(const std::string& text, int pixelSize, bool bold,
                                                FontCache& fonts) {
    TextKey key{text, pixelSize, bold};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    TextTexture made;
    if (TTF_Font* font = fonts.Font(pixelSize, bold)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            made.width = surface->w;
            made.height = surface->h;
            SDL_FreeSurface(surface);
            if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::Error(std::string("Renderer: cannot draw a text line: ") + TTF_GetError());
        }
    }
    texts_[key] = {made, frame_};
    return made;
}

void TextureCache::EndFrame() {
    if (++frame_ % kSweepEveryFrames != 0) return;
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
