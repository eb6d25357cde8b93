// The key table of the ten-segment wheel games' message.
#include "SpinGame/S2WPopupMessage.h"

#include <array>

namespace {

// Ties each message key to a picture slot and a flag, in a table with static storage, so the view
// that Keys returns stays valid after the call and copies nothing.
constexpr std::array<popupMessage::Key, 6> kKeys{{{"placebet", 0, true},
                                                  {"betok", 1, true},
                                                  {"lastcall", 2, true},
                                                  {"nomorebet", 3, true},
                                                  {"topup", 4, true},
                                                  {"wait", 5, false}}};

}  // namespace

std::span<const popupMessage::Key> S2WPopupMessage::Keys() const {
    return kKeys;
}
