// The card show: the server's house card flies onto the table, then the dealt cards fly alternately to
// Bahar and Andar (Bahar first) until one matches the house card, and raises which side won.
// Every step is a tween on the moving card; its fade's end leads to the next step. A new round's reset
// stops a show that is still running.
#pragma once

#include <string>
#include <vector>

#include "SocketGame/AndarBahar/ABCard.h"
#include "SocketGame/AndarBahar/ABDialogues.h"
#include "SocketGame/AndarBahar/ABPopupMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

class ABWinShow : public platform::Component {
public:
    // The show has ended on the side that won: "Andar" or "Bahar".
    platform::Event<const std::string&> OnShowCompleted;
    platform::Ref<ABDialogues> Dialogues;
    platform::Ref<ABPopupMessage> PopupMsg;
    platform::Ref<ABCard> DistrCard;
    platform::Ref<platform::RectTransform> DistributionCardTransform;
    platform::Ref<platform::CanvasGroup> DistrGroup;  // the moving card's transparency group
    platform::Ref<ABCard> HouseCard, AndarCard, BaharCard;

    int gameWinCard = 13;
    int ab_card_distribution_no = 0;
    std::vector<int> distributing_cards_array;

    void startShow(const std::vector<int>& cards_array, int winNo);
    void ResetCardHolders();
    bool Running() const { return running_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void showHouseCard(int winNo);
    void AfterHouseCardShow();
    void StartCardDistribution();
    void ShowSideLastTween(bool bahar);
    void ShowSideCard(bool bahar);
    void Stop();

    int dealtCard_ = 0;
    bool running_ = false;
};
