#pragma once
#include "engine/core/component.hpp"

namespace customrooms {

// Moves the editor's camera over the grid with the movement keys, in real
// time, since game time stands still while editing.
class EditorCamera : public engine::Component {
public:
    float speed = 40.0f;  // units per second
    void update() override;
};

}  // namespace customrooms
