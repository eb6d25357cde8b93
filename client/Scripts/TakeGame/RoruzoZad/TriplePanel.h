// The frame of a Triple page: even pages are framed pink, odd ones blue.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class TriplePanel : public platform::Component {
public:
    std::vector<platform::Ref<platform::Image>> borders;
    int PanelId = 0;

protected:
    void Start() override;
};
