#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace world {

// Switches the listed behaviours on while the player is inside, off when the player leaves.
class TriggerComponents : public engine::Component {
public:
    std::vector<engine::Handle<engine::Component>> components;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

// Shows one object while the player is inside.
class TriggerGameObjects : public engine::Component {
public:
    engine::Handle<engine::GameObject> gObject;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace world
