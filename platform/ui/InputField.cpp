// Text entry: limits, masking, focus and the shown text with its caret.
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace platform {
namespace {

// Byte length of the first `chars` characters.
size_t PrefixBytes(std::string_view utf8, size_t chars) {
    size_t seen = 0;
    // Bytes of the form 10xxxxxx continue a character, so only lead bytes are counted. In "aéb"
    // the third lead byte is at index 3, so 2 characters take 3 bytes; a shorter text gives its
    // whole length.
    for (size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == chars) return i;
    return utf8.size();
}

// Drops control characters (a pasted newline or tab does not belong in a one-line field).
std::string Printable(std::string_view utf8) {
    std::string out;
    // The cast matters where char is signed: bytes of multi-byte characters would be negative and
    // get dropped as control characters.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out.push_back(c);
    return out;
}

constexpr double kCaretBlinkSeconds = 0.5;

}  // namespace

// Focus and change listeners are left out, so a copy starts unfocused. Its two references still
// point at the original's children until OnCloned remaps them.
InputField::InputField(const InputField& other)
    : Cloneable(other),
      text_(other.text_),
      contentType_(other.contentType_),
      characterLimit_(other.characterLimit_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent_ = map.Remap(textComponent_);
    placeholder_ = map.Remap(placeholder_);
}

// Every text change ends up here, so the limit holds however the text arrives. The cut falls
// between characters, never inside one.
void InputField::SetTextWithoutNotify(std::string text) {
    if (characterLimit_ > 0) text.resize(PrefixBytes(text, static_cast<size_t>(characterLimit_)));
    text_ = std::move(text);
    ShowText();
}

void InputField::SetText(std::string text) {
    std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    // Compared after the cut, so typing into a full field raises no event.
    if (text_ != before) changed_.Raise(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Setting the same text again trims it to the new limit and tells the listeners.
    if (characterLimit_ > 0 && Utf8Length(text_) > static_cast<size_t>(characterLimit_)) SetText(text_);
}

void InputField::TypeText(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string typed = Printable(utf8);
    if (typed.empty()) return;
    SetText(text_ + typed);
}

void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole character goes: "aé" is 3
    // bytes, cut moves from 2 to 1, and "a" is left.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    SetText(text_.substr(0, cut));
}

std::string InputField::DisplayText() const {
    if (contentType_ == ContentType::Password) return std::string(Utf8Length(text_), '*');
    return text_;
}

// Does not set focused_ itself: PointerInput holds the focus, and SetFocusedState is the private
// entry it reaches as a friend.
void InputField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) PointerInput::Of(GetEngine()).SetFocus(this);
}

void InputField::Unfocus() {
    // The check keeps an unfocused field from clearing the focus another field holds.
    if (focused_) PointerInput::Of(GetEngine()).SetFocus(nullptr);
}

void InputField::SetFocusedState(bool focused) {
    focused_ = focused;
    ShowText();
}

void InputField::OnDisable() {
    // Focus is given up before the base class disables, so a hidden field does not go on receiving
    // keys.
    Unfocus();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (focused_) ShowText();  // the caret blinks
}

void InputField::ShowText() {
    std::string shown = DisplayText();
    if (focused_) {
        double t = GetEngine().Clock().RealtimeSinceStartup();
        // Shown for the first half of each second: at 3.2 s the remainder is 0.2 and the caret
        // shows, at 3.7 s it does not. The caret goes only into the shown copy, never into text_.
        if (std::fmod(t, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds) shown += "|";
    }
    if (auto* text = textComponent_.Get()) text->SetText(shown);
    // The placeholder goes away as soon as the field is focused, even while the text is still
    // empty.
    if (auto* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty() && !focused_);
}

}  // namespace platform
