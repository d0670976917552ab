#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Camera;
}

namespace world {

// Lays out a grid of viewport points for its camera; nothing in the game reads them.
class OcclusionScript : public engine::Component {
public:
    int rayAmmount = 1500;
    engine::Handle<engine::Camera> cam;
    std::vector<engine::Vec2> points;  // viewport points, row by row from the lower left

    void start() override;
};

}  // namespace world
