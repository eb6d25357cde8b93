// The round screen a game's controller drives, for every family: the score texts (balance, total bet,
// total win), the message line, and controls switched on and off. The references are the controller's
// scene settings; any of them may be missing, and then nothing is drawn for it.
#pragma once

#include <string>
#include <utility>

#include "RoundScreen/ControlState.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RoundScreen {
public:
    platform::Ref<platform::Text> balanceTxt, totalBetTxt, totalWinTxt, msgTxt;

    void ShowMessage(std::string text) const { SetText(msgTxt, std::move(text)); }
    // The score board after a step: the total bet as a whole number ("0" when none), the win in its
    // shortest form ("0" when none), the balance to the cent.
    void ShowScores(double balance, int totalBet, double totalWin) const;
    // The figures while a win is counted into the balance: the win in `winFormat`, the balance to the cent.
    void ShowCounting(double win, double balance, const std::string& winFormat = "0") const;

    static void SetText(const platform::Ref<platform::Text>& text, std::string value);
    static void Show(const platform::Ref<platform::Object>& object, bool shown);
    // A control and its highlight object.
    static void SetControl(const platform::Ref<platform::Button>& button,
                           const platform::Ref<platform::Object>& anim, const ControlState& state);
};
