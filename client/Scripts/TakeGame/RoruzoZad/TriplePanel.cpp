// Colouring a Triple page's frame.
#include "TakeGame/RoruzoZad/TriplePanel.h"

#include <string>

#include "platform/core/Log.h"

// One colour, chosen by the parity of PanelId, goes to all borders; PanelId must be set before
// Start, as nothing here repaints later.
void TriplePanel::Start() {
    const bool even = PanelId % 2 == 0;
    const platform::Color colour =
        even ? platform::Color::FromBytes(254, 6, 221) : platform::Color::FromBytes(0, 0, 254);
    for (auto& border : borders)
        if (border) border->SetColor(colour);
    if (even) platform::Log::Info("PanelId  " + std::to_string(PanelId));
}
