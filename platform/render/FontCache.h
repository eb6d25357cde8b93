// The client's fonts (DejaVu Sans and Sans Bold) opened through SDL2_ttf by pixel size, and the text
// measurer backed by them. A missing font file is logged once and its texts are not drawn (measuring
// falls back to the estimate). SDL types are only declared here.
#pragma once

#include <map>
#include <string>

#include "platform/ui/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache : public TextMeasurer {
public:
    FontCache();
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font file cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold);

    float Width(std::string_view utf8, float size, bool bold) const override;
    float LineHeight(float size, bool bold) const override;

    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    std::map<int, TTF_Font*> fonts_;  // key: pixel size * 2 + bold
    bool warned_[2] = {false, false};
    bool ttfReady_ = false;
    EstimatedTextMeasurer estimate_;
};

}  // namespace platform
