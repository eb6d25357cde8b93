// Texture creation and eviction for sprites and text lines.
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontCache.h"

namespace platform {
namespace {
// A text line not drawn for this many frames (about five seconds at 60 fps) is freed.
constexpr uint64_t kTextIdleFrames = 300;
// EndFrame walks the maps once in this many frames, so an idle entry outlives its limit by up to
// 59 frames. A text line last drawn in frame 100 is kept at the sweep of frame 360 (260 idle) and
// freed at that of frame 420 (320 idle).
constexpr uint64_t kSweepEveryFrames = 60;
// Entries made up front, and the most kept for reuse; text keys are made with room for a line this long.
constexpr size_t kSpareEntries = 256;
constexpr size_t kMostSpareEntries = 512;
constexpr size_t kSpareTextRoom = 48;
// Pixels converted at a time on their way into a texture.
constexpr size_t kBandPixels = 64 * 1024;

// Keeps a node let go of for the next entry, up to a bound.
template <class Node>
void Keep(std::vector<Node>& spares, Node node) {
    // A node over the bound is destroyed here with its storage. Destroying a node does not free
    // SDL textures, so the caller must have done that before handing it over.
    if (spares.size() < kMostSpareEntries) spares.push_back(std::move(node));
}

// The last spare, or an empty node.
template <class Node>
Node TakeSpare(std::vector<Node>& spares) {
    // Callers test the result with empty() and fall back to an ordinary, allocating insert.
    if (spares.empty()) return {};
    Node node = std::move(spares.back());
    spares.pop_back();
    return node;
}

// A white line of text; no texture when the font cannot draw it.
TextureCache::TextTexture RenderLine(SDL_Renderer* renderer, TTF_Font* font, const char* text) {
    // Starts out with a null texture and zero size, which is what a failed render returns.
    TextureCache::TextTexture made;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(std::string("Renderer: cannot draw a text line: ") + TTF_GetError());
        return made;
    }
    // The surface is copied into the texture, so it is freed right after its size has been read.
    // White pixels let a colour mod at draw time give any text colour.
    made.texture = SDL_CreateTextureFromSurface(renderer, surface);
    made.width = surface->w;
    made.height = surface->h;
    SDL_FreeSurface(surface);
    if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    return made;
}

// A set may hold null textures for glyphs that could not be rendered, hence the test.
void DestroyGlyphs(const TextureCache::DigitGlyphs& digits) {
    for (const auto& glyph : digits.glyphs)
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // Must come before the first MakeTexture call, which derives its band height from this
    // buffer's capacity.
    argb_.reserve(kBandPixels);
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white);
    // Buckets for 1024 sprites up front, so inserting a reused node does not rehash until there
    // are more than that. The two spare lists are reserved to the bound Keep enforces, so they do
    // not grow either.
    sprites_.reserve(kSpareEntries * 4);
    spareSprites_.reserve(kMostSpareEntries);
    spareTexts_.reserve(kMostSpareEntries);
    for (size_t i = 0; i < kSpareEntries; ++i) {
        // Inserting and at once extracting is how a standard map yields a detached node. The map
        // is empty again after each round, and the placeholder key is overwritten when the node is
        // reused.
        spareSprites_.push_back(sprites_.extract(sprites_.try_emplace(i).first));
        auto made = texts_.try_emplace(TextKey{{}, static_cast<int>(i), false}).first;
        spareTexts_.push_back(texts_.extract(made));
        // A key can be changed only while its node is outside the map. The room reserved here
        // stays with the string and is used by the assign in AddTextEntry.
        spareTexts_.back().key().text.reserve(kSpareTextRoom);
    }
}

// ARGB8888 is the format SDL's fast blending paths are written for (the software renderer above all).
SDL_Texture* TextureCache::MakeTexture(int w, int h, const uint8_t* rgba) {
    // Static access suits pixels that are uploaded once; a changed sprite gets a new texture from
    // ForSprite instead of an update.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Converted a band of rows at a time into the kept buffer, so a picture of any size allocates nothing.
    const int rows = std::max(1, static_cast<int>(argb_.capacity()) / std::max(1, w));
    // With a buffer of 65536 pixels, a picture 1024 wide and 100 high goes up in two bands, of 64
    // and 36 rows. The row count is at least 1, so the loop advances even for a picture wider than
    // the buffer.
    for (int top = 0; top < h; top += rows) {
        const SDL_Rect band{0, top, w, std::min(rows, h - top)};
        argb_.resize(static_cast<size_t>(w) * band.h);
        const uint8_t* p = rgba + static_cast<size_t>(top) * w * 4;
        for (Uint32& out : argb_) {
            // Bytes come in as R, G, B, A and leave as one word with alpha on top: 11 22 33 44 in
            // hex becomes 0x44112233.
            out = (Uint32{p[3]} << 24) | (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
            p += 4;
        }
        // The pitch is in bytes, and the rows in the buffer are packed without padding.
        SDL_UpdateTexture(t, &band, argb_.data(), w * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The id must not be in the map yet; ForSprite calls this only after its lookup failed. The
// reference stays valid when other sprites are added, since an unordered_map does not move its
// elements.
TextureCache::SpriteEntry& TextureCache::NewSpriteEntry(uint64_t id) {
    SpriteMap::node_type node = TakeSpare(spareSprites_);
    if (node.empty()) return sprites_[id];
    node.key() = id;
    // A reused node still carries the pointers of the textures EndFrame destroyed, so the whole
    // entry is reset before it goes back into the map.
    node.mapped() = SpriteEntry{};
    return sprites_.insert(std::move(node)).position->second;
}

// Expects a line that is not in the map, as ForText has just established.
void TextureCache::AddTextEntry(const std::string& text, int pixelSize, bool bold, const TextEntry& entry) {
    TextMap::node_type node = TakeSpare(spareTexts_);
    if (node.empty()) {
        texts_.emplace(TextKey{text, pixelSize, bold}, entry);
        return;
    }
    // Assigning into the old string reuses its capacity. The three key fields are set before the
    // insert because they decide the node's place in the ordered map.
    node.key().text.assign(text);
    node.key().pixelSize = pixelSize;
    node.key().bold = bold;
    node.mapped() = entry;
    texts_.insert(std::move(node));
}

// Spare nodes need no visit: their textures were destroyed before they were kept, or they never
// had one. This must run while the SDL renderer still exists, because destroying a renderer frees
// its textures too.
TextureCache::~TextureCache() {
    for (auto& [id, e] : sprites_) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
        if (e.stretched) SDL_DestroyTexture(e.stretched);
        if (e.modulated) SDL_DestroyTexture(e.modulated);
    }
    for (auto& [key, e] : texts_)
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    for (auto& [key, digits] : digits_) DestroyGlyphs(digits);
    if (white_) SDL_DestroyTexture(white_);
}

TextureCache::SpriteTexture TextureCache::ForSprite(const SpritePtr& sprite) {
    // Without a sprite the white pixel stands in, so a plain rectangle takes the same path as a
    // picture and gets its colour from the mod.
    if (!sprite) return {white_, true, 1, 1};
    auto found = sprites_.find(sprite->Id());
    SpriteEntry& e = found != sprites_.end() ? found->second : NewSpriteEntry(sprite->Id());
    // A null texture from a failed attempt does not pass this test, so creation is tried again on
    // the next call.
    if (e.texture.texture && e.version == sprite->Version()) return e.texture;
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    const auto& pixels = sprite->Pixels();
    bool opaque = true;
    // Looks at every fourth byte, the alpha, and stops at the first one that is not 255.
    for (size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
    e.texture = {MakeTexture(sprite->Width(), sprite->Height(), pixels.data()), opaque, sprite->Width(),
                 sprite->Height()};
    // The stretched and modulated copies are left in place here. Their own version numbers no
    // longer match this one, so they are not returned again and are replaced or swept later.
    e.version = sprite->Version();
    e.sprite = sprite;
    return e.texture;
}

SDL_Texture* TextureCache::StretchedSprite(const SpritePtr& sprite, const SpriteTexture& source, int w,
                                           int h) {
    if (!sprite || !source.texture) return nullptr;
    // Relies on the entry ForSprite made, and on the version it recorded, so ForSprite has to come
    // first for a sprite.
    auto it = sprites_.find(sprite->Id());
    if (it == sprites_.end()) return nullptr;
    SpriteEntry& e = it->second;
    if (e.stretched && e.stretchedW == w && e.stretchedH == h && e.stretchedVersion == e.version) {
        e.lastStretchedUse = frame_;
        return e.stretched;
    }
    // A size seen only this frame may be a step of an animation: wait for it to hold a frame.
    bool sameSize = e.seenW == w && e.seenH == h;
    // A size first seen in frame 10 gives null; if it is asked for again in frame 11, 10 + 1
    // matches and the copy is made. A second request within frame 10 does not count as holding.
    bool held = sameSize && e.seenFrame + 1 == frame_;
    if (!sameSize) {
        e.seenW = w;
        e.seenH = h;
    }
    e.seenFrame = frame_;
    // An older copy at another size survives until a new size has held, so going back to it costs
    // nothing.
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
    // This can run in the middle of drawing a frame, so the current target is remembered and put
    // back. The renderer's draw colour is left at transparent black, and callers set their own
    // before filling.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Without blending the source's alpha is written as it is; blending onto the cleared target
    // would multiply the colours by it.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // Modulate leaves its colour and alpha mod set on the source, which would otherwise be baked
    // into the stretched copy.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* TextureCache::ModulatedSprite(const SpritePtr& sprite, SDL_Texture* drawn, int w, int h,
                                           SDL_Color mod) {
    if (!sprite || !drawn || !canStretch_) return nullptr;
    auto it = sprites_.find(sprite->Id());
    if (it == sprites_.end()) return nullptr;
    SpriteEntry& e = it->second;
    // The mod packed into one word for comparison: 255, 128, 0, 64 becomes 0xFF800040.
    const uint32_t packed = (Uint32{mod.r} << 24) | (Uint32{mod.g} << 16) | (Uint32{mod.b} << 8) | mod.a;
    const bool sameSize = e.modulated && e.modulatedW == w && e.modulatedH == h;
    // modulatedFrom is only compared, not drawn from, so it may outlive the texture it points to.
    if (sameSize && e.modulatedFrom == drawn && e.modulatedMod == packed && e.modulatedVersion == e.version) {
        e.lastModulatedUse = frame_;
        return e.modulated;
    }
    // A copy made in frame 10 refuses a new mod in frames 10 and 11 and is remade in frame 12.
    // This also keeps a second draw with another mod in the same frame from overwriting a copy
    // already drawn.
    if (e.modulated && e.modulatedFrame + 1 >= frame_) return nullptr;  // made last frame: changing fast
    // At an unchanged size the existing target is drawn over, which spares a texture creation on
    // each step of a slow fade.
    if (!sameSize) {
        if (e.modulated) SDL_DestroyTexture(e.modulated);
        e.modulated = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        e.modulatedW = w;
        e.modulatedH = h;
    }
    if (!e.modulated || !Modulate(drawn, e.modulated, mod)) {
        Log::Info(std::string("Renderer: no modulated copies (") + SDL_GetError() + ")");
        if (e.modulated) SDL_DestroyTexture(e.modulated);
        e.modulated = nullptr;
        // After one failure the check at the top returns null for every sprite, so neither the
        // attempt nor the log line repeats.
        canStretch_ = false;
        return nullptr;
    }
    e.modulatedFrom = drawn;
    e.modulatedMod = packed;
    e.modulatedVersion = e.version;
    e.modulatedFrame = e.lastModulatedUse = frame_;
    return e.modulated;
}

// Copies the source with its colour and alpha modulated into the target, unblended: the pixels a
// modulated copy would blend.
bool TextureCache::Modulate(SDL_Texture* source, SDL_Texture* target, SDL_Color mod) {
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    // On failure neither the source's mods nor its blend mode has been touched yet.
    if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(source, mod.a);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return true;
}

size_t TextureCache::ModulatedCount() const {
    size_t n = 0;
    for (const auto& [id, e] : sprites_) n += e.modulated != nullptr;
    return n;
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
    // A line that cannot be drawn is stored with a null texture as well, so the failure is not
    // retried and logged every frame while the line stays in use.
    if (TTF_Font* font = fonts.Font(pixelSize, bold)) made = RenderLine(renderer_, font, text.c_str());
    AddTextEntry(text, pixelSize, bold, TextEntry{made, frame_});
    return made;
}

int TextureCache::DigitGlyphs::Width(std::string_view line) const {
    int width = 0;
    // Of indexes by the character's place in kChars, so the line must have passed Holds.
    for (char c : line) width += Of(c).width;
    return width;
}

const TextureCache::DigitGlyphs* TextureCache::ForDigits(std::string_view line, int pixelSize, bool bold,
                                                         FontCache& fonts) {
    if (!DigitGlyphs::Holds(line)) return nullptr;
    // Doubling the size leaves the lowest bit for the weight: size 24 gives key 48 regular and 49
    // bold.
    auto [it, added] = digits_.try_emplace(pixelSize * 2 + (bold ? 1 : 0));
    if (added) MakeDigitGlyphs(it->second, pixelSize, bold, fonts);
    // Marked as used even when the set turns out unusable, so that verdict is kept and the glyphs
    // are not rendered and measured again each frame.
    it->second.lastUsed = frame_;
    return it->second.usable ? &it->second : nullptr;
}

void TextureCache::MakeDigitGlyphs(DigitGlyphs& digits, int pixelSize, bool bold, FontCache& fonts) {
    TTF_Font* font = fonts.Font(pixelSize, bold);
    if (!font) return;
    // Starts true and is narrowed by each check below. Without a font it stays false, and
    // ForDigits returns null.
    digits.usable = true;
    const int height = TTF_FontHeight(font);
    for (size_t i = 0; i < DigitGlyphs::kChars.size(); ++i) {
        const char c = DigitGlyphs::kChars[i];
        const char one[2] = {c, '\0'};
        digits.glyphs[i] = RenderLine(renderer_, font, one);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance);
        const TextTexture& glyph = digits.glyphs[i];
        // A glyph drawn 13 pixels wide with an advance of 14 rules out the whole set, since
        // placing pictures side by side would pull the digits together. Glyphs already made stay
        // in the array and are freed with the set.
        digits.usable = digits.usable && glyph.texture && glyph.width == advance && glyph.height == height;
        // Tests every ordered pair, 11 by 11, because kerning depends on which character comes
        // first.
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
            if (e.modulated) SDL_DestroyTexture(e.modulated);
            // The iterator moves on before its old position is extracted, which invalidates only
            // that position. The textures are destroyed first because Keep may drop the node.
            Keep(spareSprites_, sprites_.extract(it++));
            continue;
        }
        // The sprite itself is alive but has not used this copy lately; the base texture stays.
        // The use frame is at most the current one, so the unsigned difference cannot wrap.
        if (e.stretched && frame_ - e.lastStretchedUse > kTextIdleFrames) {
            SDL_DestroyTexture(e.stretched);
            e.stretched = nullptr;
        }
        if (e.modulated && frame_ - e.lastModulatedUse > kTextIdleFrames) {
            SDL_DestroyTexture(e.modulated);
            e.modulated = nullptr;
        }
        ++it;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            Keep(spareTexts_, texts_.extract(it++));
        } else {
            ++it;
        }
    }
    // Digit sets are erased outright, not kept as spares. The predicate frees the glyph textures
    // itself, since erasing the entry would merely drop the pointers.
    std::erase_if(digits_, [this](const auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextIdleFrames) return false;
        DestroyGlyphs(entry.second);
        return true;
    });
}

}  // namespace platform
