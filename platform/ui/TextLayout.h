// Text measuring and line breaking. The measurer is what knows the font: the renderer installs one backed by
// the real font; without it a deterministic estimate is used, so layout is the same on every machine in
// tests. Lines break at spaces to fit a width and at every '\n'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line in canvas units at `size`.
    virtual float Width(std::string_view utf8, float size, bool bold) const = 0;
    virtual float LineHeight(float size, bool bold) const = 0;
};

// About 0.55 em per character (0.6 bold) and a line of 1.17 em, close to the client's font.
class EstimatedTextMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, float size, bool bold) const override;
    float LineHeight(float size, bool bold) const override;
};

// The measurer in use; never null. Installing null goes back to the estimate.
const TextMeasurer& CurrentTextMeasurer();
void InstallTextMeasurer(const TextMeasurer* measurer);
// Changes whenever a different measurer is installed, so cached layouts know to redo themselves.
uint64_t TextMeasurerGeneration();

struct TextLine {
    std::string text;
    float width = 0;
};

// maxWidth <= 0: no wrapping. A single word wider than the line stays whole on its own line.
std::vector<TextLine> BreakLines(std::string_view text, float size, bool bold, float maxWidth,
                                 const TextMeasurer& measurer);
// The same into `lines`, reusing its room: short lines (a clock's value) then allocate nothing.
void BreakLinesInto(std::string_view text, float size, bool bold, float maxWidth,
                    const TextMeasurer& measurer, std::vector<TextLine>& lines);

size_t Utf8Length(std::string_view utf8);

}  // namespace platform
