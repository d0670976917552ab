#pragma once
#include "engine/core/component.hpp"
#include "events/event_scripts.hpp"

namespace events {

// A place in the facility where the pocket dimension's exit may put the player
// (tag "PDTeleport"). The culling switches far rooms off, and a player in the
// dimension is far from all of them, so the point leaves its room when the
// room is placed and stays where it was put, active.
class PDTeleportPoint : public engine::Component {
public:
    static constexpr const char* kTag = "PDTeleport";

    void awake() override;

    static EventScript script();
};

}  // namespace events
