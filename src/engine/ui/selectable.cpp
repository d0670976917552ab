#include "engine/ui/selectable.hpp"

#include "engine/core/game_object.hpp"

namespace engine::ui {

Color Selectable::tint(bool hovered) const {
    if (!isInteractable()) return colors.disabled;
    return pressed_ ? colors.pressed : hovered ? colors.highlighted : colors.normal;
}

void Selectable::onPointerDown(const PointerEventData& e) {
    if (e.button == PointerButton::Left && isInteractable()) pressed_ = true;
}

void Selectable::onPointerUp(const PointerEventData& e) {
    if (e.button == PointerButton::Left) pressed_ = false;
}

// A control with no target graphic set shows its state on the graphic of its own object.
void Selectable::awake() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
}

}  // namespace engine::ui
