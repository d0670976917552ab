#pragma once
#include "engine/core/component.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine::ui {

// Tints a control's target graphic gets while drawn, multiplied into its colour.
struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};  // the mouse is over it
    Color pressed{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
};

// The base of controls the player works: an interactable flag and the graphic that
// shows the control's state. A control that is not interactable ignores the pointer.
// Every control takes the presses on it (so a press on a control never reaches the
// panel under it); overrides of the press handlers call these first.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    ColorBlock colors;

    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }
    // The tint of the control's state: disabled, pressed, under the mouse, or normal.
    Color tint(bool hovered = false) const;

    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onDisable() override { pressed_ = false; }
    void awake() override;

private:
    bool pressed_ = false;
};

}  // namespace engine::ui
