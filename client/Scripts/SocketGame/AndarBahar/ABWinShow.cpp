// The show's steps in call order, with their positions and timings.
#include "SocketGame/AndarBahar/ABWinShow.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "Shell/AudioManager.h"
#include "SocketGame/AndarBahar/ABCards.h"
#include "SocketGame/AndarBahar/ABDealPlan.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace Tweens = platform::Tweens;
using platform::Ease;
using platform::Vec2;

namespace {

// Anchored positions of the flying card. A dealt card leaves kDeck for its side's flight point,
// then settles at the rest point: y goes from -163 to -132 for Bahar and from 144 to 164 for
// Andar.
constexpr Vec2 kDeck{0, 314};
constexpr Vec2 kHouse{0, 11.4f};
constexpr Vec2 kBaharFlight{0, -163}, kAndarFlight{0, 144};
constexpr Vec2 kBaharRest{0, -132}, kAndarRest{0, 164};
constexpr float kTilt = 25;

// Takes the clip as a member function pointer and stays silent when there is no audio manager.
void Play(void (AudioManager::*clip)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*clip)();
}

void Hide(const platform::Ref<ABCard>& card) {
    if (card) card->GetObject().SetActive(false);
}

}  // namespace

void ABWinShow::Start() {
    ResetCardHolders();
}

// Also the part of Stop that ends the tweens. Their completions start the next steps, so killing
// them breaks the chain.
void ABWinShow::OnDestroy() {
    if (DistributionCardTransform) Tweens::KillTweensOf(*DistributionCardTransform);
    if (DistrGroup) Tweens::KillTweensOf(*DistrGroup);
}

void ABWinShow::Stop() {
    running_ = false;
    // Without a name this cancels all of the component's timers, here the wait after the house
    // card.
    CancelInvoke();
    OnDestroy();
}

void ABWinShow::ResetCardHolders() {
    Stop();
    Hide(DistrCard);
    Hide(HouseCard);
    Hide(AndarCard);
    Hide(BaharCard);
}

// Starts a round: the house card flies in, showHouseCard sets it down, a timer leads to
// AfterHouseCardShow, and the deal then repeats StartCardDistribution, ShowSideLastTween and
// ShowSideCard until a card matches. Without the flying card or its transform nothing starts,
// since the later steps use both unchecked.
void ABWinShow::startShow(const std::vector<int>& cards_array, int winNo) {
    if (!DistrCard || !DistributionCardTransform) return;
    // Ends the steps of a show still running, which would otherwise deal into this one. Cards
    // already on the table stay visible; ResetCardHolders is what hides them.
    Stop();
    running_ = true;
    // A copy, because the deal takes cards off its front.
    distributing_cards_array = cards_array;
    gameWinCard = winNo;
    ab_card_distribution_no = 0;
    DistrCard->GetObject().SetActive(true);
    DistrCard->setCard(winNo);
    // A show stopped in mid-flight leaves the card moved, scaled, tilted or faint, so all four are
    // set back.
    DistributionCardTransform->SetAnchoredPosition(kDeck);
    DistributionCardTransform->SetLocalScale({1, 1});
    DistributionCardTransform->SetRotation(0);
    if (DistrGroup) DistrGroup->SetAlpha(1);
    Tweens::MoveAnchored(*DistributionCardTransform, kHouse, ABDealPlan::kHouseMove)
        .SetEase(Ease::OutQuint)
        .OnComplete([this] { showHouseCard(gameWinCard); });
    if (Dialogues) Dialogues->showMessage("houseCard");
    Play(&AudioManager::Play_ABHouseCardSound);
}

// Swaps the flying card for the fixed HouseCard, which frees DistrCard to carry the deals.
void ABWinShow::showHouseCard(int winNo) {
    Hide(DistrCard);
    if (HouseCard) {
        HouseCard->GetObject().SetActive(true);
        HouseCard->setCard(winNo);
    }
    Invoke("AfterHouseCardShow", ABDealPlan::kHouseShown, [this] { AfterHouseCardShow(); });
    if (PopupMsg) PopupMsg->showMessage("letsplayAB");
}

void ABWinShow::AfterHouseCardShow() {
    CancelInvoke("AfterHouseCardShow");
    StartCardDistribution();
    if (Dialogues) Dialogues->showMessage("baharAndar");
}

void ABWinShow::StartCardDistribution() {
    // A list that ends without a match ends the show: nothing settles.
    if (distributing_cards_array.empty() || !DistrGroup) {
        running_ = false;
        return;
    }
    // The count starts at 0 and its parity picks the side, so the first card goes to Bahar, as in
    // ABDealPlan::For.
    const size_t n = static_cast<size_t>(ab_card_distribution_no++);
    DistrCard->GetObject().SetActive(true);
    DistributionCardTransform->SetAnchoredPosition(kDeck);
    DistributionCardTransform->SetLocalScale({0.3f, 0.3f});
    DistrGroup->SetAlpha(0.2f);
    // Kept in a field because ShowSideCard needs the card after the flight, when the list no
    // longer holds it.
    dealtCard_ = distributing_cards_array.front();
    distributing_cards_array.erase(distributing_cards_array.begin());
    DistrCard->setCard(dealtCard_);
    const float tilt = platform::Random::Main().Range(0, 2) == 0 ? kTilt : -kTilt;
    const bool bahar = ABDealPlan::ToBahar(n);
    const double seconds = bahar ? ABDealPlan::kBaharFlight : ABDealPlan::kAndarFlight;
    Tweens::MoveAnchored(*DistributionCardTransform, bahar ? kBaharFlight : kAndarFlight, seconds);
    Tweens::RotateZ(*DistributionCardTransform, tilt, seconds);
    Tweens::Scale(*DistributionCardTransform, 1.0f, seconds);
    // The four tweens run equally long, and the fade alone carries the completion that leads to
    // the settle; this is why the deal needs DistrGroup.
    Tweens::Fade(*DistrGroup, 1.0f, seconds).OnComplete([this, bahar] { ShowSideLastTween(bahar); });
    Play(bahar ? &AudioManager::Play_ABBaharSound : &AudioManager::Play_ABAndarSound);
}

void ABWinShow::ShowSideLastTween(bool bahar) {
    const double s = ABDealPlan::kSettle;
    Tweens::MoveAnchored(*DistributionCardTransform, bahar ? kBaharRest : kAndarRest, s);
    Tweens::RotateZ(*DistributionCardTransform, 0.0f, s);
    Tweens::Scale(*DistributionCardTransform, 1.0f, s);
    // The flight has already brought alpha to 1, so this fade changes nothing to see and serves to
    // time the end of the settle.
    Tweens::Fade(*DistrGroup, 1.0f, s).OnComplete([this, bahar] { ShowSideCard(bahar); });
}

// Puts the dealt card on its side's holder, replacing the one shown there before, so each side
// shows just its latest card.
void ABWinShow::ShowSideCard(bool bahar) {
    Hide(DistrCard);
    const platform::Ref<ABCard>& side = bahar ? BaharCard : AndarCard;
    if (side) {
        side->GetObject().SetActive(true);
        side->setCard(dealtCard_);
    }
    // Compares ranks only. Without a match the next card is dealt, or the show ends without an
    // event if the list is empty.
    if (!ABCards::Match(dealtCard_, gameWinCard)) return StartCardDistribution();
    ab_card_distribution_no = 0;
    // Cleared before the event, so a listener that starts a new show at once does not have its
    // running state overwritten.
    running_ = false;
    OnShowCompleted.Raise(bahar ? "Bahar" : "Andar");
}
