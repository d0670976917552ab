/*
 * Stores an on/off state, mirrors it in the check graphic's enabled flag, and calls handlers only
 * from setIsOn, once state and graphic are up to date.
 */
#include "engine/ui/toggle.hpp"

namespace engine::ui {

void Toggle::showState() {
    if (auto* g = graphic.get()) g->setEnabled(on_);
}

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    showState();
    onValueChanged.invoke(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showState();
}

void Toggle::onPointerClick(const PointerEventData& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    setIsOn(!on_);
}

void Toggle::awake() {
    Selectable::awake();
    showState();
}

}  // namespace engine::ui
