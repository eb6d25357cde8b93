// The row's width from its layout.
#include "Shell/RowWidthFitter.h"

#include <algorithm>

#include "platform/core/Object.h"

// Takes the larger of the two widths: a row needing 300 in a 500 wide view becomes 500. The height
// is kept, and an unchanged width is not set again.
void RowWidthFitter::Fit() {
    if (!layout) return;
    auto& rect = platform::RectOf(GetObject());
    float width = std::max(layout->PreferredWidth(), viewport ? viewport->Size().x : 0.0f);
    if (rect.Size().x != width) rect.SetSize({width, rect.Size().y});
}
