#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class NavMeshSurface;
}

namespace creatures {

// The forest stands apart from the facility and walks on a navigation mesh of
// its own, built from its ground and trees once it is in the scene.
class ForestGround : public engine::Component {
public:
    engine::Handle<engine::NavMeshSurface> surface;

    void start() override;
};

}  // namespace creatures
