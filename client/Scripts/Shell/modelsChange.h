// The lobby's model-change button: hides the picture shown and shows the next one, round to the first,
// unless the configuration fixes the picture.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class modelsChange : public platform::Component {
public:
    // Scene settings.
    std::vector<platform::Ref<platform::Object>> Models;
    int id = -1;

    void changeModels();
};
