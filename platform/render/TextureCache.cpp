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

// A white line of text; no texture when the font cannot draw it.
TextureCache::TextTexture RenderLine(SDL_Renderer* renderer, TTF_Font* font, const char* text) {
    TextureCache::TextTexture made;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(std::string("Renderer: cannot draw a text line: ") + TTF_GetError());
        return made;
    }
    made.texture = SDL_CreateTextureFromSurface(renderer, surface);
    made.width = surface->w;
    made.height = surface->h;
    SDL_FreeSurface(surface);
    if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    return made;
}

void DestroyGlyphs(const TextureCache::DigitGlyphs& digits) {
    for (const auto& glyph : digits.glyphs)
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(renderer_, 1, 1, white);
}

TextureCache::~TextureCache() {
    for (auto& [id, e] : sprites_) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
        if (e.stretched) SDL_DestroyTexture(e.stretched);
    }
    for (auto& [key, e] : texts_)
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    for (auto& [key, digits] : digits_) DestroyGlyphs(digits);
    if (white_) SDL_DestroyTexture(white_);
}

TextureCache::SpriteTexture TextureCache::ForSprite(const SpritePtr& sprite) {
    if (!sprite) return {white_, true, 1, 1};
    SpriteEntry& e = sprites_[sprite->Id()];
    if (e.texture.texture && e.version == sprite->Version()) return e.texture;
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    const auto& pixels = sprite->Pixels();
    bool opaque = true;
    for (size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
    e.texture = {MakeTexture(renderer_, sprite->Width(), sprite->Height(), pixels.data()), opaque,
                 sprite->Width(), sprite->Height()};
    e.version = sprite->Version();
    e.sprite = sprite;
    return e.texture;
}

SDL_Texture* TextureCache::StretchedSprite(const SpritePtr& sprite, const SpriteTexture& source, int w,
                                           int h) {
    if (!sprite || !source.texture) return nullptr;
    auto it = sprites_.find(sprite->Id());
    if (it == sprites_.end()) return nullptr;
    SpriteEntry& e = it->second;
    if (e.stretched && e.stretchedW == w && e.stretchedH == h && e.stretchedVersion == e.version) {
        e.lastStretchedUse = frame_;
        return e.stretched;
    }
    // A size seen only this frame may be a step of an animation: wait for it to hold a frame.
    bool sameSize = e.seenW == w && e.seenH == h;
    bool held = sameSize && e.seenFrame + 1 == frame_;
    if (!sameSize) {
        e.seenW = w;
        e.seenH = h;
    }
    e.seenFrame = frame_;
    if (!held) return nullptr;
    if (e.stretched) SDL_DestroyTexture(e.stretched);
    e.stretched = Stretch(source.texture, w, h);
    if (!e.stretched) {
        // A renderer that cannot draw into textures keeps stretching as it draws.
        Log::Info(std::string("Renderer: no stretched copies (") + SDL_GetError() + ")");
        canStretch_ = false;
        return nullptr;
    }
    e.stretchedW = w;
    e.stretchedH = h;
    e.stretchedVersion = e.version;
    e.lastStretchedUse = frame_;
    return e.stretched;
}

// Draws the texture unmodulated and unblended into a new one of w x h: the same pixels a stretched copy
// would sample.
SDL_Texture* TextureCache::Stretch(SDL_Texture* source, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

size_t TextureCache::StretchedCount() const {
    size_t n = 0;
    for (const auto& [id, e] : sprites_) n += e.stretched != nullptr;
    return n;
}

TextureCache::TextTexture TextureCache::ForText(const std::string& text, int pixelSize, bool bold,
                                                FontCache& fonts) {
    auto it = texts_.find(TextKeyView{text, pixelSize, bold});
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    TextTexture made;
    if (TTF_Font* font = fonts.Font(pixelSize, bold)) made = RenderLine(renderer_, font, text.c_str());
    texts_.emplace(TextKey{text, pixelSize, bold}, TextEntry{made, frame_});
    return made;
}

int TextureCache::DigitGlyphs::Width(std::string_view line) const {
    int width = 0;
    for (char c : line) width += Of(c).width;
    return width;
}

const TextureCache::DigitGlyphs* TextureCache::ForDigits(std::string_view line, int pixelSize, bool bold,
                                                         FontCache& fonts) {
    if (!DigitGlyphs::Holds(line)) return nullptr;
    auto [it, added] = digits_.try_emplace(pixelSize * 2 + (bold ? 1 : 0));
    if (added) MakeDigitGlyphs(it->second, pixelSize, bold, fonts);
    it->second.lastUsed = frame_;
    return it->second.usable ? &it->second : nullptr;
}

void TextureCache::MakeDigitGlyphs(DigitGlyphs& digits, int pixelSize, bool bold, FontCache& fonts) {
    TTF_Font* font = fonts.Font(pixelSize, bold);
    if (!font) return;
    digits.usable = true;
    const int height = TTF_FontHeight(font);
    for (size_t i = 0; i < DigitGlyphs::kChars.size(); ++i) {
        const char c = DigitGlyphs::kChars[i];
        const char one[2] = {c, '\0'};
        digits.glyphs[i] = RenderLine(renderer_, font, one);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance);
        const TextTexture& glyph = digits.glyphs[i];
        digits.usable = digits.usable && glyph.texture && glyph.width == advance && glyph.height == height;
        for (char next : DigitGlyphs::kChars)
            digits.usable = digits.usable && TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(c),
                                                                            static_cast<Uint32>(next)) == 0;
    }
}

void TextureCache::EndFrame() {
    if (++frame_ % kSweepEveryFrames != 0) return;
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        SpriteEntry& e = it->second;
        if (e.sprite.expired()) {
            if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
            if (e.stretched) SDL_DestroyTexture(e.stretched);
            it = sprites_.erase(it);
            continue;
        }
        if (e.stretched && frame_ - e.lastStretchedUse > kTextIdleFrames) {
            SDL_DestroyTexture(e.stretched);
            e.stretched = nullptr;
        }
        ++it;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(digits_, [this](const auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextIdleFrames) return false;
        DestroyGlyphs(entry.second);
        return true;
    });
}

}  // namespace platform
