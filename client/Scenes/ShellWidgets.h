// The controls the login and lobby screens are made of, drawn in the client's style: panels, buttons,
// text inputs, a toggle with its label, a turning spinner and a dimming overlay; and the canvas each
// screen is built on.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace platform {
class Scene;
}

namespace scenes::widgets {

enum class BackKey { Ignored, Quits };
// The services, then a canvas that scales to the screen, keeps it awake and (unless told otherwise) quits
// on the back key, over the shell's background.
platform::Object* ScreenCanvas(platform::Scene& scene, BackKey backKey = BackKey::Quits);

platform::Image* Panel(platform::Object* parent, std::string name, platform::Vec2 size,
                       platform::Vec2 position, platform::Color fill, platform::Color border);
platform::Button* Button(platform::Object* parent, std::string name, std::string label, platform::Vec2 size,
                         platform::Vec2 position, platform::Color color);
platform::InputField* Input(platform::Object* parent, std::string name, std::string placeholder, float width,
                            platform::Vec2 position, bool password);
// A toggle's row: the box at its left end, the label 16 units right of the box.
struct ToggleSizes {
    platform::Vec2 row{260, 40};
    float box = 34;
    int boxCorner = 7;
    float mark = 20;
    int markCorner = 4;
    float labelWidth = 210;
};
platform::Toggle* LabelledToggle(platform::Object* parent, std::string name, std::string label,
                                 platform::Vec2 position, const ToggleSizes& sizes = {});
platform::Object* Spinner(platform::Object* parent, std::string name, float diameter,
                          platform::Vec2 position);
// Covers the whole parent in the shade colour and takes every touch under it.
platform::Object* Overlay(platform::Object* parent, std::string name);

}  // namespace scenes::widgets
