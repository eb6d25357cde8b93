// Copies of UI templates: every reference of a copied control points into the copy, so the copy tints,
// toggles and takes touches on its own.
#include <gtest/gtest.h>

#include "../ui/UiScene.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using namespace platform::testing;

namespace {

TEST(UiTemplateTest, CopiedToggleDrivesItsOwnCheckmarkAndTint) {
    UiScene s;
    Image* frame = ui::CreateImage(s.canvas, "rowTemplate", {60, 60}, {-200, 0});
    Image* mark = ui::CreateImage(&frame->GetObject(), "mark", {30, 30}, {});
    auto* toggle = frame->GetObject().AddComponent<Toggle>();
    toggle->SetCheckmark(mark);
    // The template is switched off before it is copied, so the copy has to be activated below
    // before it can be clicked.
    frame->GetObject().SetActive(false);

    Object* copy = Object::Instantiate(frame->GetObject(), s.canvas);
    copy->SetActive(true);
    RectOf(*copy).SetAnchoredPosition({200, 0});
    auto* copied = copy->GetComponent<Toggle>();
    ASSERT_NE(copied, nullptr);
    // The expected images are looked up under the copy itself. A reference still pointing at the
    // template's mark or frame would fail here.
    EXPECT_EQ(copied->Checkmark(), copy->Find("mark")->GetComponent<Image>());
    EXPECT_EQ(copied->TargetGraphic(), copy->GetComponent<Image>());

    // The click must change only the copy's state and mark; the template's toggle and mark stay
    // off.
    EXPECT_TRUE(ClickButton(s.engine(), copy));
    EXPECT_TRUE(copied->IsOn());
    EXPECT_TRUE(copied->Checkmark()->Enabled());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->Enabled());

    // Disabling the copy tints its own image at once, while the template's image keeps the normal
    // colour.
    copied->SetInteractable(false);
    EXPECT_EQ(copy->GetComponent<Image>()->Tint(), copied->Colors().disabled);
    EXPECT_EQ(frame->Tint(), toggle->Colors().normal);
}

}  // namespace
