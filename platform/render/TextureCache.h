// GPU copies of what the renderer draws: one texture per sprite (keyed by the sprite's id, renewed when
// its pixels change, freed once the sprite is gone) and one white texture per text line, font size and
// weight (tinted at draw time, so a colour change costs nothing; freed when unused for a few seconds); a line
// of digits and colons (a clock, a counter) is drawn from one texture per glyph instead, made once per font
// size and weight, so a value that changes every second makes no texture. Entries let go of keep their
// storage for the next ones (and a few are made up front), so a new picture or text line costs its texture
// but no heap allocation.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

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
    // `drawn` (the sprite's texture or its stretched copy, w x h pixels) with the colour and alpha `mod`
    // applied, for a see-through picture drawn faded or tinted: the software renderer blends a modulated
    // copy several times slower than a plain one. Remade when the mod changes, but at most every other
    // frame (a fade that changes every frame is drawn modulated in between); null: draw it modulated.
    SDL_Texture* ModulatedSprite(const SpritePtr& sprite, SDL_Texture* drawn, int w, int h, SDL_Color mod);
    TextTexture ForText(const std::string& text, int pixelSize, bool bold, FontCache& fonts);

    // One texture per digit and the colon. Used only at sizes where each glyph's picture is exactly its
    // advance wide and no pair is kerned: there the glyphs side by side are the pixels the whole line has.
    struct DigitGlyphs {
        static constexpr std::string_view kChars = "0123456789:";
        std::array<TextTexture, kChars.size()> glyphs{};
        uint64_t lastUsed = 0;
        bool usable = false;

        static bool Holds(std::string_view line) {
            return !line.empty() && line.find_first_not_of(kChars) == std::string_view::npos;
        }
        const TextTexture& Of(char c) const { return glyphs[kChars.find(c)]; }
        int Width(std::string_view line) const;
    };
    // The glyphs to draw the line with; null when it holds other characters or its size cannot use them.
    const DigitGlyphs* ForDigits(std::string_view line, int pixelSize, bool bold, FontCache& fonts);
    // A 1 x 1 white texture for plain coloured rectangles.
    SDL_Texture* White() const { return white_; }
    // Once per drawn frame: lets go of what is no longer used.
    void EndFrame();

    size_t SpriteCount() const { return sprites_.size(); }
    size_t StretchedCount() const;
    size_t ModulatedCount() const;
    // Text lines and digit glyphs.
    size_t TextCount() const { return texts_.size() + digits_.size() * DigitGlyphs::kChars.size(); }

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
        // One modulated copy of what was drawn, with the mod it was made with.
        SDL_Texture* modulated = nullptr;
        SDL_Texture* modulatedFrom = nullptr;
        int modulatedW = 0, modulatedH = 0;
        uint32_t modulatedMod = 0;
        uint64_t modulatedVersion = 0;
        uint64_t modulatedFrame = 0;
        uint64_t lastModulatedUse = 0;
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

    using SpriteMap = std::unordered_map<uint64_t, SpriteEntry>;
    using TextMap = std::map<TextKey, TextEntry, TextKeyLess>;

    SDL_Texture* MakeTexture(int w, int h, const uint8_t* rgba);
    SDL_Texture* Stretch(SDL_Texture* source, int w, int h);
    bool Modulate(SDL_Texture* source, SDL_Texture* target, SDL_Color mod);
    SpriteEntry& NewSpriteEntry(uint64_t id);
    void AddTextEntry(const std::string& text, int pixelSize, bool bold, const TextEntry& entry);
    void MakeDigitGlyphs(DigitGlyphs& digits, int pixelSize, bool bold, FontCache& fonts);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    SpriteMap sprites_;
    TextMap texts_;
    std::vector<SpriteMap::node_type> spareSprites_;
    std::vector<TextMap::node_type> spareTexts_;
    std::vector<uint32_t> argb_;         // a sprite's pixels on their way into a texture
    std::map<int, DigitGlyphs> digits_;  // key: pixel size * 2 + bold
    uint64_t frame_ = 0;
    bool canStretch_ = true;
};

}  // namespace platform
