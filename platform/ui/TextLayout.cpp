// The estimated measurer, the installed one and greedy word wrapping.
#include "platform/ui/TextLayout.h"

#include <atomic>

namespace platform {
namespace {
EstimatedTextMeasurer estimate;
std::atomic<const TextMeasurer*> installed{nullptr};
std::atomic<uint64_t> generation{1};
}  // namespace

size_t Utf8Length(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

float EstimatedTextMeasurer::Width(std::string_view utf8, float size, bool bold) const {
    return static_cast<float>(Utf8Length(utf8)) * size * (bold ? 0.6f : 0.55f);
}

float EstimatedTextMeasurer::LineHeight(float size, bool) const {
    return size * 1.17f;
}

const TextMeasurer& CurrentTextMeasurer() {
    const TextMeasurer* m = installed.load();
    return m ? *m : estimate;
}

void InstallTextMeasurer(const TextMeasurer* measurer) {
    installed.store(measurer);
    ++generation;
}

uint64_t TextMeasurerGeneration() {
    return generation.load();
}

namespace {
void WrapParagraph(std::string_view para, float size, bool bold, float maxWidth, const TextMeasurer& m,
                   std::vector<TextLine>& out) {
    if (maxWidth <= 0) {
        out.push_back({std::string(para), m.Width(para, size, bold)});
        return;
    }
    std::string line;
    size_t pos = 0;
    while (pos <= para.size()) {
        size_t space = para.find(' ', pos);
        std::string_view word =
            para.substr(pos, space == std::string_view::npos ? para.size() - pos : space - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && m.Width(candidate, size, bold) > maxWidth) {
            out.push_back({line, m.Width(line, size, bold)});
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        if (space == std::string_view::npos) break;
        pos = space + 1;
    }
    out.push_back({line, m.Width(line, size, bold)});
}
}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, float size, bool bold, float maxWidth,
                                 const TextMeasurer& measurer) {
    std::vector<TextLine> lines;
    BreakLinesInto(text, size, bold, maxWidth, measurer, lines);
    return lines;
}

void BreakLinesInto(std::string_view text, float size, bool bold, float maxWidth,
                    const TextMeasurer& measurer, std::vector<TextLine>& lines) {
    lines.clear();
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        WrapParagraph(para, size, bold, maxWidth, measurer, lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

}  // namespace platform
