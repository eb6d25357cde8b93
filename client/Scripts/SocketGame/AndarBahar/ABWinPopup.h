// The win popup: it springs in and counts the amount up from 0.00 in half a second.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ABWinPopup : public platform::Component {
public:
    platform::Ref<platform::RectTransform> popup;
    platform::Ref<platform::Text> winTxt;

    void ShowPopup(float winAmount);
    void HidePopup();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float shown_ = 0;
};
