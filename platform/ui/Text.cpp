// Text settings and the cached line layout.
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

// Keeps a label's settings and lays its lines out lazily. Setters that affect the layout zero the
// cached generation, which never matches because the measurer's generation starts at 1; Lines then
// rebuilds on the next request. The drawn size, line height and preferred height go through Lines,
// while PreferredWidth measures afresh.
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

void Text::SetBestFit(float minSize) {
    if (minSize == bestFitMin_) return;
    bestFitMin_ = minSize;
    cache_.generation = 0;
}

namespace {

bool Fits(const std::vector<TextLine>& lines, float size, bool bold, Vec2 box, const TextMeasurer& measurer) {
    if (static_cast<float>(lines.size()) * measurer.LineHeight(size, bold) > box.y) return false;
    // Widths need checking even with wrapping on, since a single word wider than the box is not
    // split.
    return std::ranges::all_of(lines, [&box](const TextLine& line) { return line.width <= box.x; });
}

}  // namespace

const std::vector<TextLine>& Text::Lines() const {
    const Vec2 box = Rect().Size();
    // A width of 0 tells the line breaker not to wrap.
    const float width = wrap_ ? box.x : 0;
    const float height = bestFitMin_ > 0 ? box.y : 0;
    uint64_t generation = TextMeasurerGeneration();
    if (cache_.generation != generation || cache_.width != width || cache_.height != height) {
        const TextMeasurer& measurer = CurrentTextMeasurer();
        float size = fontSize_;
        BreakLinesInto(text_, size, bold_, width, measurer, cache_.lines);
        // Each smaller size is wrapped anew, as the breaks may change. From 24 with a floor of
        // 22.5 it tries 23, then 22.5, and stops there even if the text still does not fit.
        while (bestFitMin_ > 0 && size > bestFitMin_ && !Fits(cache_.lines, size, bold_, box, measurer)) {
            size = std::max(bestFitMin_, size - 1);
            BreakLinesInto(text_, size, bold_, width, measurer, cache_.lines);
        }
        cache_.size = size;
        cache_.generation = generation;
        cache_.width = width;
        cache_.height = height;
    }
    return cache_.lines;
}

float Text::DrawnFontSize() const {
    // Called for its side effect: it brings cache_.size up to date.
    Lines();
    return cache_.size;
}

float Text::PreferredWidth() const {
    float widest = 0;
    // Uses the set font size, not the best-fit one, and leaves the cache alone.
    for (auto& line : BreakLines(text_, fontSize_, bold_, 0, CurrentTextMeasurer()))
        widest = std::max(widest, line.width);
    return widest;
}

float Text::LineHeight() const {
    return CurrentTextMeasurer().LineHeight(DrawnFontSize(), bold_);
}

float Text::PreferredHeight() const {
    return static_cast<float>(Lines().size()) * LineHeight();
}

}  // namespace platform
