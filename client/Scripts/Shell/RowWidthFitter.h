// Keeps a row as wide as its layout needs (padding, shown children and spacing), and never narrower than
// its scroll view, so the view knows how far the row scrolls and a short row still fills it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

class RowWidthFitter : public platform::Component {
public:
    platform::Ref<platform::HorizontalLayoutGroup> layout;
    platform::Ref<platform::RectTransform> viewport;

    void Fit();

protected:
    void Update() override { Fit(); }
};
