/*
 * Runs the flicker as a chain of timers: start() queues the first Flicker by name, and Flicker
 * queues its own successor under the name that describeMethods registers.
 */
#include "frontend/play/image_color.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

namespace frontend {

void ImageColor::start() { invoke("Flicker", kFirstFlicker); }

void ImageColor::Flicker() {
    engine::World& w = world();
    if (isActiveAndEnabled())
        if (auto* image = gameObject().getComponent<engine::ui::Image>())
            image->color = engine::Color{1, 1, 1, w.random().range(0.0f, 1.0f)};
    // Queued outside the check, so a turn that finds the component off still keeps the chain
    // going.
    invoke("Flicker", w.random().range(kShortestPause, kLongestPause));
}

void ImageColor::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("Flicker", &ImageColor::Flicker);
}

}  // namespace frontend
