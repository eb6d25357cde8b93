// GPU copies of what the renderer draws: one texture per sprite (keyed by the sprite's id, renewed when
// its pixels change, freed once the sprite is gone) and one white texture per text line, font size and
// weight (tinted at draw time, so a colour change costs nothing; freed when unused for a few seconds).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

    struct SpriteTexture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel fully opaque: drawn unmodulated it needs no blending
        int width = 0;
        int height = 0;
    };

    SpriteTexture ForSprite(const SpritePtr& sprite);
    // The sprite's texture already stretched to w x h pixels, for a sprite drawn at that size frame after
    // frame: the software renderer stretches and blends far slower than it blends alone. Null (draw the
    // sprite stretched) while the size is still changing; made on the second frame at one size.
    SDL_Texture* StretchedSprite(const SpritePtr& sprite, const SpriteTexture& source, int w, int h);
    TextTexture ForText(const std::string& text, int pixelSize, bool bold, FontCache& fonts);
    // A 1 x 1 white texture for plain coloured rectangles.
    SDL_Texture* White() const { return white_; }
    // Once per drawn frame: lets go of what is no longer used.
    void EndFrame();

    size_t SpriteCount() const { return sprites_.size(); }
    size_t StretchedCount() const;
    size_t TextCount() const { return texts_.size(); }

private:
    struct SpriteEntry {
        std::weak_ptr<Sprite> sprite;
        uint64_t version = 0;
        SpriteTexture texture;
        // One stretched copy, at the size the sprite was last drawn at for two frames running.
        SDL_Texture* stretched = nullptr;
        int stretchedW = 0, stretchedH = 0;
        uint64_t stretchedVersion = 0;
        int seenW = 0, seenH = 0;
        uint64_t seenFrame = 0;
        uint64_t lastStretchedUse = 0;
    };
    struct TextEntry {
        TextTexture texture;
        uint64_t lastUsed = 0;
    };
    // Looked up by a view of the line, so a lookup copies no text; the map's keys own theirs.
    struct TextKeyView {
        std::string_view text;
        int pixelSize;
        bool bold;
        auto operator<=>(const TextKeyView&) const = default;
    };
    struct TextKey {
        std::string text;
        int pixelSize;
        bool bold;
        TextKeyView View() const { return {text, pixelSize, bold}; }
    };
    struct TextKeyLess {
        using is_transparent = void;
        static TextKeyView V(const TextKey& k) { return k.View(); }
        static TextKeyView V(const TextKeyView& k) { return k; }
        bool operator()(const auto& a, const auto& b) const { return V(a) < V(b); }
    };

    SDL_Texture* Stretch(SDL_Texture* source, int w, int h);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<uint64_t, SpriteEntry> sprites_;
    std::map<TextKey, TextEntry, TextKeyLess> texts_;
    uint64_t frame_ = 0;
    bool canStretch_ = true;
};

}  // namespace platform
