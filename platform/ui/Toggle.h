// An on/off control: a primary click while interactable flips it; the checkmark graphic is drawn only while
// it is on; the change event carries the new state.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Toggle : public Cloneable<Toggle, Selectable> {
public:
    Toggle() = default;
    Toggle(const Toggle& other) : Cloneable(other), isOn_(other.isOn_), checkmark_(other.checkmark_) {}

    bool IsOn() const { return isOn_; }
    // Raises the change event when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return changed_; }

    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* graphic);

protected:
    void Awake() override;
    void OnCloned(const CloneMap& map) override;
    void OnActivated() override { SetIsOn(!isOn_); }

private:
    void ShowCheckmark();

    bool isOn_ = false;
    Ref<Graphic> checkmark_;
    Event<bool> changed_;
};

}  // namespace platform
