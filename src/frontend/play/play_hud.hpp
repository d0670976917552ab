#pragma once
#include "engine/core/game_object.hpp"
#include "engine/input/on_screen_controls.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/touch_controls_look.hpp"


namespace frontend {

// The screen of play: the pop-up line and the on-screen controls for touch
// screens (move stick, look area, run, blink and use buttons, and the pause
// menu's and the console's keys), each control drawn over the region it reacts to.
struct PlayHud {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* input = nullptr;  // the controls, one object to show and hide
    engine::ui::Text* popup = nullptr;
    engine::ui::Image* interactButton = nullptr;
    engine::ui::Image* staminaButton = nullptr;
    engine::ui::Image* blinkButton = nullptr;
};

PlayHud createPlayHud(engine::World& world);

// How the on-screen controls look: faint, so the game shows through.
inline constexpr engine::Color kControlTint{1, 1, 1, 0.18f};

// A control whose picture covers exactly the part of the screen it reacts to.
template <class Control>
Control& addControl(engine::GameObject& group, const char* name, engine::ScreenRegion region,
                    engine::Color tint = kControlTint) {
    auto& image = engine::ui::createImage(group, name, {0, 0}, {0, 0}, tint);
    image.raycastTarget = false;
    engine::ui::RectTransform& rect = *image.rectTransform();
    rect.setAnchors({region.x, region.y}, {region.x + region.width, region.y + region.height});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    auto& control = image.gameObject().addComponent<Control>();
    control.region = region;
    // A control has no picture of its own: it shows only where a finger needs to find it.
    image.gameObject().addComponent<TouchControlsLook>();
    return control;
}

}  // namespace frontend
