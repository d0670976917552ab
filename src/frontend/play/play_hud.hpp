#pragma once

namespace engine {
class GameObject;
class World;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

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

}  // namespace frontend
