// Opening DejaVu at the sizes asked for, and measuring with it.
#include "platform/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {
// Sizes outside this range are clamped: a zero or absurd font size must not reach the font engine.
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;
}  // namespace

FontCache::FontCache() {
    // The result is kept: after a failed start Font returns null, measuring uses the estimate and
    // the destructor leaves out TTF_Quit.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("Fonts: SDL_ttf failed to start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts are closed before TTF_Quit shuts down the library behind them. Entries may be null, as
    // failed opens are stored too.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::Font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    int size = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    // Size and weight share one integer: 24 regular is 48, 24 bold 49, 25 regular 50.
    int key = size * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const char* path = bold ? kBoldPath : kRegularPath;
    TTF_Font* font = TTF_OpenFont(path, size);
    if (!font && !warned_[bold ? 1 : 0]) {
        warned_[bold ? 1 : 0] = true;
        Log::Error(std::string("Fonts: cannot open ") + path + " (" + TTF_GetError() +
                   "); its texts are not drawn");
    }
    // Storing a null as well means a font that fails to open is tried once per size and weight.
    fonts_[key] = font;
    return font;
}

float FontCache::Width(std::string_view utf8, float size, bool bold) const {
    TTF_Font* font = const_cast<FontCache*>(this)->Font(static_cast<int>(std::lround(size)), bold);
    if (!font || utf8.empty()) return estimate_.Width(utf8, size, bold);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return estimate_.Width(utf8, size, bold);
    // The font is opened at a whole size, so the width is scaled back to the one asked for: at
    // 12.5 the font is 13, and 130 pixels become 125. The max avoids dividing by zero when size
    // rounds to 0.
    return static_cast<float>(w) * size / static_cast<float>(std::max(1L, std::lround(size)));
}

float FontCache::LineHeight(float size, bool bold) const {
    TTF_Font* font = const_cast<FontCache*>(this)->Font(static_cast<int>(std::lround(size)), bold);
    if (!font) return estimate_.LineHeight(size, bold);
    return static_cast<float>(TTF_FontLineSkip(font)) * size /
           static_cast<float>(std::max(1L, std::lround(size)));
}

}  // namespace platform
