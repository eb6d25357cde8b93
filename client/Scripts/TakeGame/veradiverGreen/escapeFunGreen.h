// The back key in the green game: leaves it as a failed request does (click, sounds stopped, lobby).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class veradiverGreen;

class escapeFunGreen : public platform::Component {
public:
    platform::Ref<veradiverGreen> veradiverGreenClass;

protected:
    void Update() override;
};
