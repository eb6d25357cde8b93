// One row of the info page's round log: number, game id ("G24" + id), bet and win.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class ABHistoryItem : public platform::Cloneable<ABHistoryItem> {
public:
    platform::Ref<platform::Text> slnoTxt, gameIdTxt, playTxt, winTxt;

    void setValues(int slno, int gameid, int play, double win);

protected:
    void OnCloned(const platform::CloneMap& map) override;
};
