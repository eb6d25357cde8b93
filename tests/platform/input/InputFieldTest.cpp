// Text entry through the pointer input: focus by click, typing, backspace, limit and masking.
#include <gtest/gtest.h>

#include "../ui/UiScene.h"
#include "platform/input/PointerInput.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/InputField.h"

using namespace platform;
using namespace platform::testing;

namespace {

// The members are built in the order written, after the UiScene base, so canvas already exists
// when Field parents the two fields to it.
struct FieldScene : UiScene {
    InputField* Field(const char* name, float y) {
        Image* frame = ui::CreateImage(canvas, name, {300, 50}, {0, y});
        Text* text = ui::CreateText(&frame->GetObject(), "Text", "", 24, {300, 50}, {});
        auto* field = frame->GetObject().AddComponent<InputField>();
        field->SetTextComponent(text);
        return field;
    }
    InputField* name = Field("name", 100);
    InputField* password = Field("password", -100);
    PointerInput& input = PointerInput::Of(engine());
};

TEST(InputFieldTest, ClickFocusesAndTypingGoesOnlyToTheFocusedField) {
    FieldScene s;
    std::vector<std::string> changes;
    auto sub = s.name->OnValueChanged().Subscribe([&](const std::string& t) { changes.push_back(t); });
    s.input.TypeText("lost");
    EXPECT_EQ(s.name->GetText(), "");

    ClickButton(s.engine(), &s.name->GetObject());
    EXPECT_TRUE(s.name->IsFocused());
    // The newline is not kept: the one change raised for "ab\n" holds "ab". A TypeText call raises
    // a single change however many characters it adds.
    s.input.TypeText("ab\n");
    s.input.TypeText("\xC3\xA9");  // é, two bytes
    // Backspace removes a whole character, so the first call takes both bytes of é ("ab\xC3\xA9"
    // becomes "ab") and the second leaves "a".
    s.input.Backspace();
    s.input.Backspace();
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab\xC3\xA9", "ab", "a"}));

    ClickButton(s.engine(), &s.password->GetObject());
    EXPECT_FALSE(s.name->IsFocused());
    s.input.TypeText("x");
    EXPECT_EQ(s.name->GetText(), "a");
    EXPECT_EQ(s.password->GetText(), "x");

    s.input.Click({5, 5});  // nothing there: focus is dropped
    EXPECT_EQ(s.input.FocusedField(), nullptr);
}

TEST(InputFieldTest, PasswordIsMaskedAndTheLimitCountsCharacters) {
    FieldScene s;
    s.password->SetContentType(InputField::ContentType::Password);
    s.password->SetCharacterLimit(4);
    s.password->Focus();
    // This is three characters in four bytes. With a limit of 4 there is room for one more, so of
    // "cret" only the "c" gets in.
    s.input.TypeText("se\xC3\xA9");
    s.input.TypeText("cret");
    // The literal is split because a hex escape swallows the hex digits after it: "\xA9c" would be
    // read as one escape.
    EXPECT_EQ(s.password->GetText(),
              "se\xC3\xA9"
              "c");
    EXPECT_EQ(s.password->DisplayText(), "****");
    s.password->Unfocus();
    EXPECT_EQ(s.password->TextComponent()->GetText(), "****");
}

}  // namespace
