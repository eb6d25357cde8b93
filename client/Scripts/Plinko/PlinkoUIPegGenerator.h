// The peg layout tool: fills the peg container with copies of the peg template at the positions of
// PlinkoPegLayout, replacing whatever it held. The ball animator reads whatever pegs the container has.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

class PlinkoUIPegGenerator : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> pegContainer;
    platform::Ref<platform::RectTransform> pegTemplate;  // kept outside the container, usually hidden
    int rows = 13;
    float spacingX = 30;
    float spacingY = 30;
    float topY = -30;

    // Empties the container at once and lays out rows x (rows + 1) / 2 shown copies of the template.
    void GeneratePegs();
    void GeneratePegsFromInspector() { GeneratePegs(); }
};
