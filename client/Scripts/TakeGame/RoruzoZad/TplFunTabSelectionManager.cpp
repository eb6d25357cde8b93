// Selecting tabs and showing their pages.
#include "TakeGame/RoruzoZad/TplFunTabSelectionManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

// Keeps the lit tab, curreentTab and the shown page in step. setDefaultTab takes an index into
// Tabs, while OpenTab shows the page given by the tab's own TabId, so the two agree only if a
// tab's TabId equals its index.
void TplFunTabSelectionManager::setDefaultTab(int id) {
    platform::Log::Info("selected id " + std::to_string(id));
    // Every tab is cleared, not just the current one, because curreentTab may still be empty here.
    for (auto& tab : Tabs)
        if (tab) tab->SetSelected(false);
    if (id < 0 || static_cast<size_t>(id) >= Tabs.size() || !Tabs[static_cast<size_t>(id)]) return;
    curreentTab = Tabs[static_cast<size_t>(id)];
    curreentTab->SetSelected(true);
    showSelectedTriplePanel(id);
}

void TplFunTabSelectionManager::OpenTab(TplFunTab& tab) {
    if (curreentTab) curreentTab->SetSelected(false);
    curreentTab = &tab;
    tab.SetSelected(true);
    showSelectedTriplePanel(tab.TabId);
}

void TplFunTabSelectionManager::showSelectedTriplePanel(int id) {
    // Exactly one index can match, so an id without a page, such as -1, hides them all.
    for (size_t page = 0; page < TriplePanel.size(); ++page)
        if (TriplePanel[page]) TriplePanel[page]->SetActive(static_cast<int>(page) == id);
}

void TplFunTabSelectionManager::SetTabsActive(bool active) {
    for (auto& tab : Tabs) {
        if (!tab) continue;
        if (active) {
            tab->setActive();
        } else {
            tab->setDeActive();
        }
    }
}
