// A text label: string, font size (canvas units), colour, bold, one of nine alignments inside its
// rectangle, word wrapping at the rectangle's width, and optionally a best fit that shrinks the font (down
// to a floor) until the wrapped lines fit the rectangle. Measures through the installed TextMeasurer; the
// renderer draws the lines this component lays out. Texts take no touches unless asked to.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Cloneable<Text, Graphic> {
public:
    Text() : Cloneable(false) {}
    explicit Text(std::string text, float fontSize = 24, Color color = {})
        : Cloneable(false), text_(std::move(text)), fontSize_(fontSize) {
        SetColor(color);
    }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // Shrinks the drawn font, one unit at a time down to `minSize`, until the lines fit the rectangle's
    // height and width; 0 turns it off. For texts that come from outside and may be of any length.
    void SetBestFit(float minSize);
    // The size the lines are laid out and drawn at: the font size, or less under a best fit.
    float DrawnFontSize() const;

    // Width of the widest line without wrapping; height of all lines wrapped at the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float LineHeight() const;  // at the drawn size

    // The lines as drawn: wrapped at the rectangle's width when wrapping is on.
    const std::vector<TextLine>& Lines() const;

private:
    std::string text_;
    float fontSize_ = 24;
    bool bold_ = false;
    bool wrap_ = true;
    float bestFitMin_ = 0;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;

    // Has room for one line from the start (a copy too), so the first layout of a one-line text, often in
    // the first frame that shows it, allocates nothing.
    struct LayoutCache {
        LayoutCache() { lines.reserve(1); }
        LayoutCache(const LayoutCache& other) : LayoutCache() { *this = other; }
        LayoutCache& operator=(const LayoutCache&) = default;

        uint64_t generation = 0;
        float width = -1;
        float height = -1;
        float size = 0;
        std::vector<TextLine> lines;
    };
    mutable LayoutCache cache_;
};

}  // namespace platform
