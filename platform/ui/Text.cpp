// Text settings and the cached line layout.
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    cache_.generation = 0;
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    cache_.generation = 0;
}

void Text::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    cache_.generation = 0;
}

const std::vector<TextLine>& Text::Lines() const {
    float width = wrap_ ? Rect().Size().x : 0;
    uint64_t generation = TextMeasurerGeneration();
    if (cache_.generation != generation || cache_.width != width) {
        cache_.lines = BreakLines(text_, fontSize_, bold_, width, CurrentTextMeasurer());
        cache_.generation = generation;
        cache_.width = width;
    }
    return cache_.lines;
}

float Text::PreferredWidth() const {
    float widest = 0;
    for (auto& line : BreakLines(text_, fontSize_, bold_, 0, CurrentTextMeasurer()))
        widest = std::max(widest, line.width);
    return widest;
}

float Text::LineHeight() const {
    return CurrentTextMeasurer().LineHeight(fontSize_, bold_);
}

float Text::PreferredHeight() const {
    return static_cast<float>(Lines().size()) * LineHeight();
}

}  // namespace platform
