#include "engine/ui/button.hpp"

namespace engine::ui {

void Button::onPointerClick(const PointerEventData& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    onClick.invoke();
}

}  // namespace engine::ui
