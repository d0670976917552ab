#pragma once
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

// Calls its operations when clicked with the primary button while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void onPointerClick(const PointerEventData& e) override;
};

}  // namespace engine::ui
