#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class supernv;

// The super night-vision overlay "nvsuper" under the play screen's canvas,
// hidden until the goggles are worn, with the place its labels go.
supernv& createNightVisionOverlay(engine::GameObject& canvas);

}  // namespace frontend
