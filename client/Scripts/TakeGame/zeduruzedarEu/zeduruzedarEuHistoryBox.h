// One history cell of the single-zero roulette: the number over a coloured base picture (black, zero or
// red); the text colour never changes. -1 empties the cell.
#pragma once

#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class zeduruzedarEuHistoryBox : public platform::Component {
public:
    static constexpr size_t kBlackBase = 0, kZeroBase = 1, kRedBase = 2;

    platform::Ref<platform::Text> winNoTxt;
    std::array<platform::SpritePtr, 3> colorBase{};  // black, zero, red
    platform::Ref<platform::Image> baseImage;

    void setHistory(int WinNo, int Bonus);
    // The base a number shows on, or nothing for a number that keeps the cell's base.
    static std::optional<size_t> BaseOf(int number);

protected:
    void Start() override;

private:
    bool set_ = false;
};
