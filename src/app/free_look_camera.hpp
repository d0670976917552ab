#pragma once
// The start-up scene's walking eye: WASD or the move stick to walk (Left
// Shift or the run button to run), the mouse or the look area to look. A
// click takes the mouse; Escape gives it back.
#include "engine/core/component.hpp"

namespace app {

class FreeLookCamera : public engine::Component {
public:
    float walkSpeed = 2.5f;     // units per second
    float runSpeed = 5.0f;
    float degreesPerUnit = 2.0f;  // turn per unit of the look axes

    void start() override;
    void update() override;

private:
    float yaw_ = 0;
    float pitch_ = 0;
};

}  // namespace app
