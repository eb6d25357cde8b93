// Clearing and filling the peg container.
#include "Plinko/PlinkoUIPegGenerator.h"

#include "Plinko/PlinkoPegLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

void PlinkoUIPegGenerator::GeneratePegs() {
    if (!pegContainer || !pegTemplate) {
        platform::Log::Error("Assign the peg container and the peg template.");
        return;
    }
    platform::Object& container = pegContainer->GetObject();
    const platform::Object& original = pegTemplate->GetObject();
    // Clearing the container would destroy the template before it is copied.
    if (original.IsChildOf(&container)) {
        platform::Log::Error("The peg template must not be inside the peg container.");
        return;
    }
    // At once, not at the end of the frame, so a second run never finds the old pegs still there.
    for (size_t i = container.ChildCount(); i-- > 0;) GetEngine().DestroyImmediate(container.Child(i));

    plinko::PlinkoPegLayout layout{rows, spacingX, spacingY, topY};
    for (plinko::PlinkoPoint p : layout.Layout()) {
        platform::Object* peg = platform::Object::Instantiate(original, &container);
        auto& rect = platform::RectOf(*peg);
        rect.SetAnchoredPosition({p.x, p.y});
        rect.SetLocalScale({1, 1});
        peg->SetActive(true);
    }
}
