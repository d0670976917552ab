#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

struct DropdownOption {
    std::string text;
    SpritePtr image;
};

// A choice among option texts. A click opens the list below it (above, when there is
// no room below); a press on a row picks that option, a press anywhere else closes the
// list, and either press goes no further. Each change of the chosen index, from the list
// or from code, calls the change handlers.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    // Where the chosen option shows.
    Handle<Text> captionText;
    Handle<Image> captionImage;
    UiEvent<int> onValueChanged;

    const std::vector<DropdownOption>& options() const { return options_; }
    void setOptions(std::vector<DropdownOption> options);
    void addOptions(const std::vector<std::string>& texts);
    // Empties the list; the index returns to 0 without calling the handlers.
    void clearOptions();

    // The chosen index, within 0..options - 1 (0 with no options).
    int value() const { return value_; }
    void setValue(int index) { set(index, true); }
    void setValueWithoutNotify(int index) { set(index, false); }
    // Shows the chosen option's text and image in the caption.
    void refreshShownValue();

    bool isExpanded() const { return expanded_; }
    void show();
    void hide() { expanded_ = false; }
    // The open list's rows on the screen, one per option, as tall and wide as the drop-down.
    Rect itemScreenRect(int index) const;
    // The row under a screen point, or -1.
    int itemAt(Vec2 screenPoint) const;

    void onPointerClick(const PointerEventData& e) override;
    void onDisable() override {
        Selectable::onDisable();
        hide();
    }
    void awake() override;

private:
    void set(int index, bool notify);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine::ui
