// GPU copies of what the renderer draws: one texture per sprite (keyed by the sprite's id, renewed when
// its pixels change, freed once the sprite is gone) and one white texture per text line, font size and
// weight (tinted at draw time, so a colour change costs nothing; freed when unused for a few seconds).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontCache;

class TextureCache {
public:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* ForSprite(const SpritePtr& sprite);
    TextTexture ForText(const std::string& text, int pixelSize, bool bold, FontCache& fonts);
    // A 1 x 1 white texture for plain coloured rectangles.
    SDL_Texture* White() const { return white_; }
    // Once per drawn frame: lets go of what is no longer used.
    void EndFrame();

    size_t SpriteCount() const { return sprites_.size(); }
    size_t TextCount() const { return texts_.size(); }

private:
    struct SpriteEntry {
        std::weak_ptr<Sprite> sprite;
        uint64_t version = 0;
        SDL_Texture* texture = nullptr;
    };
    struct TextEntry {
        TextTexture texture;
        uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, bool>;

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<uint64_t, SpriteEntry> sprites_;
    std::map<TextKey, TextEntry> texts_;
    uint64_t frame_ = 0;
};

}  // namespace platform
