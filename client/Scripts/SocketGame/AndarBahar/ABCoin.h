// A chip of the Andar Bahar table: the shared betting chip with a glow that shows while it is selected.
#pragma once

#include "Betting/BetChip.h"
#include "platform/core/Object.h"

class ABCoin : public BetChip {
public:
    platform::Ref<platform::Object> glowImage;

    void SetSelected(bool selected) override;

protected:
    void Start() override;
};
