// The picture message of the ten-segment wheel games: the spin games' message with "topup" in slot 4
// and "wait" (which stays until hidden) in slot 5.
#pragma once

#include "Roulette/popupMessage.h"

class S2WPopupMessage : public popupMessage {
protected:
    std::span<const Key> Keys() const override;
};
