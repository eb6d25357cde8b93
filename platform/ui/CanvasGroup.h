// Alpha, interactability and touch blocking for a whole subtree: alpha multiplies down the tree, a group
// that is not interactable disables every control under it, one that does not block raycasts lets touches
// fall through everything under it.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Every group from `object` up to the root allows interaction.
    static bool AllowsInteraction(const Object& object);

protected:
    void Awake() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
