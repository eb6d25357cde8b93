// Building the Triple board from its pages.
#include "TakeGame/RoruzoZad/Triple.h"

#include <string>

#include "platform/core/Log.h"

// Each page builds its own list before it is copied to the end of the board's. With 100 positions
// a page, number 234 lands at index 200 + 34. The list is emptied first, so a second call does not
// append to the old entries.
void Triple::Initialize() {
    BetPosButtons.clear();
    for (size_t page = 0; page < DoublePanels.size(); ++page) {
        Double* panel = DoublePanels[page].Get();
        if (!panel) continue;
        panel->Initialize();
        platform::Log::Info("....." + std::to_string(page) + "   " +
                            std::to_string(panel->BetPosButtons.size()));
        BetPosButtons.insert(BetPosButtons.end(), panel->BetPosButtons.begin(), panel->BetPosButtons.end());
    }
    platform::Log::Info("ppppppp...." + std::to_string(BetPosButtons.size()));
}
