// One position of a roulette table in the spin and socket roulettes: the spot's stake shown as a number
// and a chip whose picture grows with the stake, its bet type's payout (and the high limit of the
// outside types), the spots that win with its number (a straight's relatives) and its win marker.
#pragma once

#include <vector>

#include "Roulette/SpinBetPos.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class RouletteBetPos : public SpinBetPos {
public:
    std::vector<platform::Ref<RouletteBetPos>> relatives;
    platform::Ref<platform::Object> winMarker;
    platform::Ref<platform::Object> coin;       // with an Image
    std::vector<platform::SpritePtr> dispCoin;  // 7 pictures, by stake size
    platform::Ref<platform::Text> valTxt;
    int payout = 0;

    // The payout of `Type` (stake included); the outside types also raise the maximum to 50000.
    void AssignPayout();
    void showWinmarker();
    void displayCoin();
    // The picture of a stake: 1-4, 5-9, 10-49, 50-99, 100-499, 500-999, 1000 and more.
    static size_t CoinIndexOf(int stake);

protected:
    void Start() override;
    void ShowStake() override;
    void OnPointerLeft() override;
};
