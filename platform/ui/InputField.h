// A one-line text entry: takes focus when clicked, then typed text and backspace (the caret stays at the
// end); an optional character limit; password fields show one '*' per character. The entered text is
// shown through a child Text, with a placeholder graphic while it is empty. Keyboard focus is held by the
// engine's PointerInput, so at most one field has it.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

class InputField : public Cloneable<InputField, Selectable> {
public:
    enum class ContentType { Standard, Password };

    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; raises the change event when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    Event<const std::string&>& OnValueChanged() { return changed_; }

    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    // 0: no limit. Counted in characters, not bytes.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text) { textComponent_ = text; }
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }

    bool IsFocused() const { return focused_; }
    void Focus();
    void Unfocus();

    // Keyboard input while focused (PointerInput routes it here).
    void TypeText(std::string_view utf8);
    void Backspace();

    // The text as shown: masked for passwords.
    std::string DisplayText() const;

protected:
    void Update() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    friend class PointerInput;
    void SetFocusedState(bool focused);
    void ShowText();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    Event<const std::string&> changed_;
};

}  // namespace platform
