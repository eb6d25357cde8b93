// A fuzz input read as a script of steps: single bytes (a step's choice, a small number) and lines (an
// answer or a frame, up to the next newline). Reading past the end gives 0 and empty lines.
#pragma once

#include <string_view>

namespace fuzzing {

struct Script {
    std::string_view rest;

    bool Done() const { return rest.empty(); }
    int Byte() {
        if (rest.empty()) return 0;
        int value = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        return value;
    }
    std::string_view Line() {
        size_t end = rest.find('\n');
        std::string_view text = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return text;
    }
};

}  // namespace fuzzing
