#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace engine {
class Collider;
}

namespace creatures {

// The trigger of the invisible creatures' chamber: the player's first entry
// lets them out, one at each spawn point, free of the room so that they roam
// the facility.
class ZEV966Chamber : public engine::Component {
public:
    engine::TemplatePtr creature;
    std::vector<engine::Handle<engine::GameObject>> spawnPoints;
    bool released = false;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace creatures
