// The short progress bar after a good configuration: random steps to 100 %, then the login scene.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class playfakeLoader : public platform::Component {
public:
    // Scene settings: the bar (an image filled horizontally from 0 to 1) and its percentage label.
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Object> progressPanel;  // the bar with its track, hidden until progress starts
    platform::Ref<platform::Text> percentageText;

    void StartProgress();
    // The label for a progress value: the nearest whole percent, a half going to the even neighbour.
    static std::string PercentText(float p);

private:
    platform::Routine Progress();
};
