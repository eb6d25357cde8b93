// The Triple board's ten tabs as one radio group with its ten page objects: tab 0 opens at the start; a
// tap is raised to the controller, which opens the tapped page or, with zoom on and the Triple board
// small, only enlarges the board.
#pragma once

#include <vector>

#include "TakeGame/RoruzoZad/TplFunTab.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class TplFunTabSelectionManager : public platform::Component {
public:
    std::vector<platform::Ref<TplFunTab>> Tabs;
    platform::Ref<TplFunTab> curreentTab;
    std::vector<platform::Ref<platform::Object>> TriplePanel;  // index = page
    platform::Event<TplFunTab&> OnTabTapped;

    void setDefaultTab(int id);
    // A tab tap.
    void SelectTab(TplFunTab& tab) { OnTabTapped.Raise(tab); }
    // The tapped tab becomes the current one and its page is shown.
    void OpenTab(TplFunTab& tab);
    void showSelectedTriplePanel(int id);
    int CurrentPage() const { return curreentTab ? curreentTab->TabId : 0; }
    void SetTabsActive(bool active);

protected:
    // Page 0 unless the game already opened the page of a bet it restored.
    void Start() override {
        if (!curreentTab) setDefaultTab(0);
    }
};
