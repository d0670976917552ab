#include "frontend/play/play_hud.hpp"

#include "engine/core/world.hpp"
#include "engine/input/on_screen_controls.hpp"
#include "engine/ui/widgets.hpp"

namespace frontend {

namespace {

using engine::Color;

constexpr int kHudCanvasOrder = 10;

// A button that holds a key, with a word on it saying what it does.
void keyButton(engine::GameObject& group, const char* name, engine::ScreenRegion region, engine::KeyCode key, const char* word) {
    auto& button = addControl<engine::OnScreenButton>(group, name, region, kControlTint);
    button.key = key;
    auto& label = engine::ui::createText(button.gameObject(), "Label", word, {0, 0}, {0, 0}, 22);
    label.rectTransform()->stretchToParent();
    label.color = Color{1, 1, 1, 0.6f};
    label.alignment = engine::ui::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
}

}  // namespace

PlayHud createPlayHud(engine::World& world) {
    PlayHud hud;
    auto& canvas = engine::ui::createCanvas(world, "PlayHud", kHudCanvasOrder).gameObject();
    hud.canvas = &canvas;
    hud.popup = &engine::ui::createText(canvas, "PopupText", {}, {0, -220}, {900, 60}, 20);
    hud.popup->color = Color{0.9f, 0.9f, 0.9f, 1};
    hud.popup->alignment = engine::ui::TextAnchor::MiddleCenter;
    hud.popup->raycastTarget = false;

    auto& controls = engine::ui::createRect(canvas, "input", {0, 0}, {0, 0}).gameObject();
    controls.getComponent<engine::ui::RectTransform>()->stretchToParent();
    addControl<engine::OnScreenStick>(controls, "MoveStick", {0.03f, 0.05f, 0.22f, 0.38f}, kControlTint);
    addControl<engine::OnScreenLookArea>(controls, "LookArea", {0.4f, 0.0f, 0.6f, 1.0f}, Color::clear());
    auto& run = addControl<engine::OnScreenButton>(controls, "RunButton", {0.03f, 0.48f, 0.08f, 0.14f}, kControlTint);
    run.key = engine::KeyCode::LeftShift;
    auto& blink = addControl<engine::OnScreenButton>(controls, "BlinkButton", {0.03f, 0.64f, 0.08f, 0.14f}, kControlTint);
    blink.key = engine::KeyCode::Space;
    // A finger on the hand button is the primary pointer going down: the tap that uses things.
    auto& use = addControl<engine::OnScreenButton>(controls, "UseButton", {0.86f, 0.3f, 0.1f, 0.18f}, kControlTint);
    use.key = engine::KeyCode::Mouse0;
    // Escape and F3 for a screen without keys: the pause menu and the console in it.
    keyButton(controls, "PauseButton", {0.92f, 0.86f, 0.06f, 0.1f}, engine::KeyCode::Escape, "II");
    keyButton(controls, "ConsoleButton", {0.85f, 0.86f, 0.06f, 0.1f}, engine::KeyCode::F3, ">_");
    hud.input = &controls;
    hud.staminaButton = run.gameObject().getComponent<engine::ui::Image>();
    hud.blinkButton = blink.gameObject().getComponent<engine::ui::Image>();
    hud.interactButton = use.gameObject().getComponent<engine::ui::Image>();
    return hud;
}

}  // namespace frontend
