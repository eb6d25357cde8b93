// Pointer event vocabulary shared by the UI elements and the input dispatcher: which button pressed, what
// happened, where (screen pixels, y down, as the window reports them), and the interface an element
// implements to receive them. Dispatch rules live in platform/input/PointerInput.
#pragma once

#include "platform/core/Math.h"

namespace platform {

// A touch is primary; secondary is the right mouse button.
enum class PointerButton { Primary, Secondary, Middle };
constexpr int kPointerButtonCount = 3;

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    PointerButton button = PointerButton::Primary;
    Vec2 screenPosition;       // where the pointer is now
    Vec2 pressScreenPosition;  // where the press began
    Vec2 screenDelta;          // movement since the last event of this press
};

// Implemented by components that take pointer events; they register with their object's RectTransform.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPointer(PointerEventType type) const = 0;
    virtual void OnPointerEvent(PointerEventType type, const PointerEventData& data) = 0;
};

}  // namespace platform
