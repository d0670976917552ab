/*
 * Fades a group of graphics in and out through their alpha alone, leaving the objects active.
 * start() records each graphic's own alpha, and update() calls show() only when the wanted state
 * changes.
 */
#include "frontend/play/touch_controls_look.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/graphic.hpp"

namespace frontend {

void TouchControlsLook::start() {
    // The alphas must be recorded before the first update(), which may set them to zero.
    for (engine::ui::Graphic* g : gameObject().getComponentsInChildren<engine::ui::Graphic>(true)) looks_.push_back({g, g->color.a});
    update();
}

void TouchControlsLook::update() {
    const engine::World& w = world();
    // Never cleared again, so the controls stay visible after the finger lifts.
    if (const auto* input = w.system<engine::Input>(); input && input->touchCount() > 0) touchSeen_ = true;
    const auto* screen = w.system<engine::Screen>();
    const bool wanted = touchSeen_ || (screen && screen->touchScreen());
    if (wanted != shown_) show(wanted);
}

void TouchControlsLook::show(bool shown) {
    shown_ = shown;
    // The sprite a mod gives a button stays; only how much of it shows changes.
    for (Look& look : looks_)
        if (look.graphic) look.graphic->color.a = shown ? look.alpha : 0.0f;
}

}  // namespace frontend
