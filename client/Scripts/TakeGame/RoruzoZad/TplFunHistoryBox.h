// One cell of a Roruzo Zad history strip: the number in its board's format.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class TplFunHistoryBox : public platform::Component {
public:
    platform::Ref<platform::Text> winNoTxt;

    void setHistory(const std::string& text, int bonus);

protected:
    void Start() override;

private:
    bool set_ = false;
};
