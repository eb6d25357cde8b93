// Sprite and label of one card.
#include "SocketGame/AndarBahar/ABCard.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include <array>

#include "SocketGame/AndarBahar/ABCards.h"

// Shows a card id in two independent ways, as a sprite and as a text coloured by suit. kSuits
// follows the order of ABSuit, so id 12 reads "Q♥" and id 14 "A♦"; an id outside 1..52 gives an
// empty text.
std::string ABCard::LabelOf(int cardNo) {
    if (!ABCards::IsCard(cardNo)) return {};
    static constexpr std::array<std::string_view, 4> kSuits{"\u2665", "\u2666", "\u2660", "\u2663"};
    return std::string(ABCards::RankText(cardNo)) +
           std::string(kSuits[static_cast<size_t>(ABCards::Suit(cardNo))]);
}

void ABCard::setCard(int cardNo) {
    cardId = cardNo;
    // An id without a sprite leaves the old picture, while cardId and the label still change.
    if (Card && cardNo >= 0 && static_cast<size_t>(cardNo) < cards.size())
        Card->SetSprite(cards[static_cast<size_t>(cardNo)]);
    if (!label) return;
    label->SetText(LabelOf(cardNo));
    label->SetColor(ABCards::IsCard(cardNo) && ABCards::IsRed(cardNo)
                        ? platform::Color{0.78f, 0.1f, 0.12f, 1}
                        : platform::Color{0.08f, 0.08f, 0.1f, 1});
}
