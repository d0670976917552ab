/*
 * Scales the raw axes by real frame time: at speed 40, a held key moves the camera 4 units in 0.1
 * s.
 */
#include "customrooms/editor/editor_camera.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace customrooms {

void EditorCamera::update() {
    const auto* input = world().system<engine::Input>();
    if (!input) return;
    const float step = speed * world().time().unscaledDeltaTime;
    transform().translate({input->getAxisRaw("Horizontal") * step, 0, input->getAxisRaw("Vertical") * step});
}

}  // namespace customrooms
