#pragma once
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

// An on/off switch. A click flips it; every change of state, from the pointer or from
// code, calls the change handlers with the new state.
class Toggle : public Selectable, public PointerClickHandler {
public:
    // The check mark: shown while the toggle is on.
    Handle<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(const PointerEventData& e) override;
    void awake() override;

private:
    void showState();
    bool on_ = false;
};

}  // namespace engine::ui
