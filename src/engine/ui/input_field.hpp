#pragma once
#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

// One line of typed text. A press on it gives it the focus; typed text goes to the
// focused field. Submitting (Enter) ends the edit and then calls the submit handlers;
// losing the focus any other way only ends the edit. Both pass the text.
class InputField : public Selectable {
public:
    // Where the text shows, and what shows while it is empty.
    Handle<Text> textComponent;
    Handle<Text> placeholder;
    // Characters (not bytes) the field holds at most; 0 for no limit.
    int characterLimit = 0;
    UiEvent<const std::string&> onSubmit;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit.
    void setText(std::string text);

    bool isFocused() const { return focused_; }
    // Takes the input focus (from any other field of the world).
    void activateInputField();
    // Gives the focus up, ending the edit.
    void deactivateInputField();

    // Editing, as the UI system forwards keys to the focused field.
    void insert(std::string_view utf8);
    void deleteLastCharacter();
    void submit();

    void onPointerDown(const PointerEventData& e) override;
    void onDisable() override;
    void awake() override;

private:
    friend class UiSystem;
    void showText();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
