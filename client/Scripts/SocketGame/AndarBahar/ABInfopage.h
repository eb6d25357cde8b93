// The info page: the rules, and the round log of this session as rows made from a template.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

class ABInfopage : public platform::Component {
public:
    platform::Ref<platform::Object> Infpage, RulesPage, HistoryPage, HistoryContent, historyTemplate;
    platform::Ref<platform::ScrollRect> RulesScrollRect;
    platform::Ref<platform::Button> RulesButton, HistoryButton;

    void showInfoPage() { showRules(); }
    void showRules();
    void showHistory();
    void closeInfoPage();
    void RemoveAllHistoryItems();

protected:
    void Start() override;
};
