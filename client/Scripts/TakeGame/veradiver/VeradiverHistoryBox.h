// One history cell of the ten-number wheel games: the number and its bonus as "Nx", from the bonus the
// game labels first (bonus 1 or 2) up; both texts empty for no result.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class VeradiverHistoryBox : public platform::Component {
public:
    platform::Ref<platform::Text> winNoTxt, bonusTxt;

    void setHistory(int number, int bonus);
    static std::string BonusText(int bonus, int labelledFrom) {
        return bonus >= labelledFrom ? std::to_string(bonus) + "x" : "";
    }

protected:
    explicit VeradiverHistoryBox(int labelledFrom) : labelledFrom_(labelledFrom) {}
    void Start() override;

private:
    int labelledFrom_;
    bool set_ = false;
};
