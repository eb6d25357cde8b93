// A node of the search grid by its column and row; (-1, -1) stands for "no node".
#pragma once

namespace plinko {

struct GridNode {
    int x = -1;
    int y = -1;

    bool IsValid() const { return x >= 0 && y >= 0; }
    friend bool operator==(GridNode a, GridNode b) = default;
};

}  // namespace plinko
