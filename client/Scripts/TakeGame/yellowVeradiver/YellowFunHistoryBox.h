// One history cell of the yellow game: the number and, for a bonus above 1, the bonus as "Nx".
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class YellowFunHistoryBox : public platform::Component {
public:
    platform::Ref<platform::Text> winNoTxt, bonusTxt;

    void setHistory(int number, int bonus);
    static std::string BonusText(int bonus) { return bonus > 1 ? std::to_string(bonus) + "x" : ""; }

protected:
    void Start() override;

private:
    bool set_ = false;
};
