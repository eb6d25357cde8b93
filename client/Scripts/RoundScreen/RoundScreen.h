// The round screen a game's controller drives, for every family: the score texts (balance, total bet,
// total win) written in the family's look, the message line (kept, or passing: hidden after a while),
// and controls switched on and off. The controller adds it to its own object and hands it the texts of
// its scene settings; any of them may be missing, and then nothing is drawn for it.
#pragma once

#include <string>
#include <utility>

#include "RoundScreen/ControlState.h"
#include "RoundScreen/ScoreLook.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RoundScreen : public platform::Component {
public:
    platform::Ref<platform::Text> balanceTxt, totalBetTxt, totalWinTxt, msgTxt;
    ScoreLook look = ScoreLook::Plain();

    // The object's round screen, added when it has none.
    static RoundScreen& Of(platform::Object& object);

    // The score board after a step, in `look`.
    void ShowScores(double balance, double totalBet, double totalWin) const;
    // The figures while a win is counted into the balance: the win in `winFormat`, the balance to the cent.
    void ShowCounting(double win, double balance, const std::string& winFormat = "0") const;
    // The balance as the scene opens, in its shortest form.
    void ShowOpeningBalance(double balance) const;

    void ShowMessage(std::string text) const { SetText(msgTxt, std::move(text)); }
    // Shows the message line with `text` and hides it after `seconds`; a new one restarts the wait.
    void ShowPassingMessage(std::string text, double seconds);
    // Empties the message line and hides it.
    void HideMessage();

    static void SetText(const platform::Ref<platform::Text>& text, std::string value);
    static void Show(const platform::Ref<platform::Object>& object, bool shown);
    // A control and its highlight object.
    static void SetControl(const platform::Ref<platform::Button>& button,
                           const platform::Ref<platform::Object>& anim, const ControlState& state);
};
