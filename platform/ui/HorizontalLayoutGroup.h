// Lays the shown children out left to right at their own sizes, with spacing and padding; the row as a
// whole and each child across it follow the child alignment.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        spacing_ = spacing;
        MarkDirty();
    }
    // Padding plus the children's widths and spacing: the width the row needs.
    float PreferredWidth() const;

protected:
    void Arrange(const std::vector<RectTransform*>& children) override;

private:
    float spacing_ = 0;
};

}  // namespace platform
