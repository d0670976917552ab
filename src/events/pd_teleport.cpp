/*
 * Turns its host into a tagged point one unit above the room's origin, then detaches it from the
 * room.
 */
#include "events/pd_teleport.hpp"

#include "engine/core/engine.hpp"

namespace events {

void PDTeleportPoint::awake() { transform().setParent(nullptr, true); }

EventScript PDTeleportPoint::script() {
    return {false, [](engine::GameObject& host, engine::GameObject&) {
                host.setTag(PDTeleportPoint::kTag);
                // Set before the component is added: once awake() has detached the host, a local
                // position would be a world position.
                host.transform().setLocalPosition({0, 1, 0});  // standing height in the room's middle
                host.addComponent<PDTeleportPoint>();
            }};
}

}  // namespace events
