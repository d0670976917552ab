/*
 * Edits one line of UTF-8 text by whole characters and reports when an edit ends. Focus is
 * requested and given up through the UI system, while each text change is stored in text_ and then
 * shown by showText(), which also switches the placeholder.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

namespace {

// Bytes of the form 10xxxxxx continue a character; the others begin one, so counting those counts
// characters.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::size_t characterCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!continuationByte(c)) ++n;
    return n;
}

// The first `limit` characters, never splitting one.
std::string_view firstCharacters(std::string_view s, std::size_t limit) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (continuationByte(s[i])) continue;
        // The cut falls just before the next character's lead byte, so the last one kept has all
        // its bytes; a limit of 0 gives an empty view.
        if (seen == limit) return s.substr(0, i);
        ++seen;
    }
    return s;
}

// Typed text without line breaks and other control characters: the field holds one line.
std::string printable(std::string_view s) {
    std::string out;
    // The cast keeps bytes from 0x80 up: where char is signed they are negative, and letters such
    // as é would be lost.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

}  // namespace

void InputField::showText() {
    if (auto* t = textComponent.get()) t->text = text_;
    if (auto* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::setText(std::string text) {
    if (characterLimit > 0) text = std::string(firstCharacters(text, static_cast<std::size_t>(characterLimit)));
    text_ = std::move(text);
    showText();
}

void InputField::activateInputField() {
    if (!isInteractable()) return;
    if (auto* ui = world().system<UiSystem>()) ui->setFocus(this);
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // While the system names this field as the focused one, the focus is released there; the lines
    // below end the edit when it does not.
    if (auto* ui = world().system<UiSystem>(); ui && ui->focusedField() == this) {
        ui->setFocus(nullptr);
        return;
    }
    // Cleared before the handlers run, so a deactivation from inside one returns at once.
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::insert(std::string_view utf8) {
    std::string add = printable(utf8);
    if (characterLimit > 0) {
        std::size_t have = characterCount(text_);
        // The subtraction is unsigned, so a text already at or over the limit must give 0 and not
        // wrap. With limit 10 and 8 characters, "abc" adds "ab".
        std::size_t room = have >= static_cast<std::size_t>(characterLimit) ? 0 : static_cast<std::size_t>(characterLimit) - have;
        add = std::string(firstCharacters(add, room));
    }
    if (add.empty()) return;
    text_ += add;
    showText();
}

void InputField::deleteLastCharacter() {
    if (text_.empty()) return;
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && continuationByte(text_[cut])) --cut;
    text_.erase(cut);
    showText();
}

// The edit ends before the submit handlers run, so a handler may hand the focus straight back.
void InputField::submit() {
    // Copied first, as an end-of-edit handler may change text_.
    std::string submitted = text_;
    deactivateInputField();
    onSubmit.invoke(submitted);
}

void InputField::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (e.button == PointerButton::Left) activateInputField();
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivateInputField();
}

void InputField::awake() {
    Selectable::awake();
    showText();
}

}  // namespace engine::ui
