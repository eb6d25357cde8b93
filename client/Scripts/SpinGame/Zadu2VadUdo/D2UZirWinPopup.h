// The ten-segment wheel games' win popup: the amount with two decimals, popping in over 0.4 s and
// shrinking away over 0.25 s before it hides.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class D2UZirWinPopup : public platform::Component {
public:
    static constexpr double kInFor = 0.4;
    static constexpr double kOutFor = 0.25;

    platform::Ref<platform::Text> winTxt;
    platform::Ref<platform::RectTransform> popup;

    void ShowPopup(float winAmount);
    void HidePopup();

protected:
    void Start() override;
    void OnDestroy() override;
};
