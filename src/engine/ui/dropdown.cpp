/*
 * Keeps a chosen index in step with a list of options and the caption that shows it, and works out
 * where the open list's rows lie on the screen. Changes to the index or the options pass through
 * refreshShownValue(), so the caption follows; set() alone calls the change handlers.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

// Clamping comes before the comparison, so with three options set(9) picks 2, and a second set(9)
// changes nothing and calls no handler.
void Dropdown::set(int index, bool notify) {
    if (options_.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (index == value_) return;
    value_ = index;
    refreshShownValue();
    if (notify) onValueChanged.invoke(value_);
}

void Dropdown::setOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // The old index stays if it still fits; with three new options 4 becomes 2, without a call to
    // the handlers.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    const DropdownOption* chosen = value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
    if (auto* caption = captionText.get()) caption->text = chosen ? chosen->text : std::string{};
    if (auto* picture = captionImage.get()) {
        picture->sprite = chosen ? chosen->image : nullptr;
        // An image without a sprite draws as a plain colour block, so it is switched off instead.
        picture->setEnabled(picture->sprite != nullptr);
    }
}

void Dropdown::show() {
    if (isInteractable() && !options_.empty()) expanded_ = true;
}

Rect Dropdown::itemScreenRect(int index) const {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt || index < 0 || index >= static_cast<int>(options_.size())) return {};
    Rect box = rt->screenRect();
    float rows = static_cast<float>(options_.size());
    // Screen y grows upwards. A box at y 100, 30 high, has room for three rows (100 - 90 = 10),
    // row 0 at y 70. Four rows would reach -20, so they go above, from row 0 at 220 down to row 3
    // at 130, the box's top edge.
    bool below = box.y - rows * box.height >= 0;
    float top = below ? box.y : box.yMax() + rows * box.height;
    return {box.x, top - static_cast<float>(index + 1) * box.height, box.width, box.height};
}

int Dropdown::itemAt(Vec2 p) const {
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        if (itemScreenRect(i).contains(p)) return i;
    return -1;
}

void Dropdown::onPointerClick(const PointerEventData& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    if (expanded_)
        hide();
    else
        show();
}

void Dropdown::awake() {
    Selectable::awake();
    refreshShownValue();
}

}  // namespace engine::ui
