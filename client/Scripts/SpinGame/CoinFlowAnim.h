// The coin flow of the ten-segment wheel games: the roulettes' flying coins, hidden from the start
// until the game shows the object to play them.
#pragma once

#include "Roulette/rouletteCoinFlyAnim.h"
#include "platform/core/Object.h"

class CoinFlowAnim : public rouletteCoinFlyAnim {
public:
    void StopCoinFlowAnim() { StopAnim(); }

protected:
    void Start() override { GetObject().SetActive(false); }
};
