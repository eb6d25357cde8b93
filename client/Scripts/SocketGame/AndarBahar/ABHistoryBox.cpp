// Empty until the first result.
#include "SocketGame/AndarBahar/ABHistoryBox.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "SocketGame/AndarBahar/ABCard.h"
#include "SocketGame/AndarBahar/ABCards.h"

void ABHistoryBox::Start() {
    for (auto* image : {historyImage.Get(), sideImage.Get()}) {
        if (!image) continue;
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
    if (label) label->SetText("");
}

void ABHistoryBox::setHistory(platform::SpritePtr card, platform::SpritePtr side, int cardId) {
    if (historyImage) {
        historyImage->SetSprite(std::move(card));
        historyImage->SetEnabled(true);
    }
    // A slot the server has not filled yet (no card) shows no side: it would read as an Andar win.
    if (sideImage) {
        sideImage->SetSprite(std::move(side));
        sideImage->SetEnabled(ABCards::IsCard(cardId));
    }
    if (!label) return;
    label->SetText(ABCard::LabelOf(cardId));
    label->SetColor(ABCards::IsCard(cardId) && ABCards::IsRed(cardId)
                        ? platform::Color{0.78f, 0.1f, 0.12f, 1}
                        : platform::Color{0.08f, 0.08f, 0.1f, 1});
}
