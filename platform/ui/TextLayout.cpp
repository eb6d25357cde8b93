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
// Writes line `n` of `out`, reusing the string a line there had before, so breaking a short text anew
// allocates nothing.
void PutLine(std::vector<TextLine>& out, size_t& n, std::string_view text, float width) {
    if (n == out.size()) out.emplace_back();
    out[n].text.assign(text);
    out[n].width = width;
    ++n;
}

// Words are split at single spaces (two spaces hold an empty word), so a line is always the stretch of
// the paragraph from its first word to its last; spaces before a line's first word are dropped.
void WrapParagraph(std::string_view para, float size, bool bold, float maxWidth, const TextMeasurer& m,
                   std::vector<TextLine>& out, size_t& n) {
    if (maxWidth <= 0) {
        PutLine(out, n, para, m.Width(para, size, bold));
        return;
    }
    std::string_view line;
    size_t lineStart = 0;
    size_t pos = 0;
    while (pos <= para.size()) {
        const size_t space = para.find(' ', pos);
        const size_t wordEnd = space == std::string_view::npos ? para.size() : space;
        bool startsLine = line.empty();
        const size_t from = startsLine ? pos : lineStart;
        std::string_view candidate = para.substr(from, wordEnd - from);  // the line and this word
        if (!startsLine && m.Width(candidate, size, bold) > maxWidth) {
            PutLine(out, n, line, m.Width(line, size, bold));
            candidate = para.substr(pos, wordEnd - pos);
            startsLine = true;
        }
        if (startsLine) lineStart = pos;
        line = candidate;
        if (space == std::string_view::npos) break;
        pos = space + 1;
    }
    PutLine(out, n, line, m.Width(line, size, bold));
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
    size_t n = 0;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        WrapParagraph(para, size, bold, maxWidth, measurer, lines, n);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    lines.resize(n);  // keeps the strings of the lines still in use
}

}  // namespace platform
