// Rows come from the session's round log, numbered from 1, in arrival order.
#include "SocketGame/AndarBahar/ABInfopage.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/ABHistoryItem.h"

namespace {

// These two helpers let the scene leave out any object or button of the page.
void Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Enable(const platform::Ref<platform::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void ABInfopage::Start() {
    Show(Infpage, false);
    // The template itself is never shown; showHistory switches on the rows it clones from it.
    if (historyTemplate) historyTemplate->SetActive(false);
}

void ABInfopage::showRules() {
    RemoveAllHistoryItems();
    if (RulesScrollRect) RulesScrollRect->SetNormalizedPosition({0, 1});
    Show(Infpage, true);
    // The button of the open page is disabled and the other enabled, so just the page that is not
    // showing can be chosen.
    Enable(RulesButton, false);
    Enable(HistoryButton, true);
    Show(RulesPage, true);
    Show(HistoryPage, false);
}

void ABInfopage::showHistory() {
    Show(Infpage, true);
    Enable(RulesButton, true);
    Enable(HistoryButton, false);
    Show(RulesPage, false);
    Show(HistoryPage, true);
    // Rows of an earlier visit go first, or each visit would add the whole log again.
    RemoveAllHistoryItems();
    if (!historyTemplate || !HistoryContent) return;
    // The id list sets the number of rows, and the bet and win lists are read at the same index,
    // so they must be at least as long.
    for (size_t i = 0; i < gameData::gameSummaryId.size(); ++i) {
        platform::Object* row = platform::Object::Instantiate(*historyTemplate, HistoryContent.Get());
        row->SetActive(true);
        if (auto* item = row->GetComponent<ABHistoryItem>())
            item->setValues(static_cast<int>(i) + 1, gameData::gameSummaryId[i], gameData::gameSummaryBet[i],
                            gameData::gameSummaryWon[i]);
    }
}

void ABInfopage::closeInfoPage() {
    RemoveAllHistoryItems();
    Show(Infpage, false);
}

// Destroys every child of HistoryContent, not just the log's rows, so the template must not be
// kept under it.
void ABInfopage::RemoveAllHistoryItems() {
    if (!HistoryContent) return;
    for (platform::Object* row : HistoryContent->Children()) row->Destroy();
}
