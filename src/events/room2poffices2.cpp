#include "events/room2poffices2.hpp"

#include <limits>

#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/renderers.hpp"

namespace events {

void room2poffices2::findDoor() {
    if (door || !doorPoint) return;
    // Doors are put at the room's openings after the room is placed.
    const engine::Vec3 at = doorPoint->transform().position();
    float best = std::numeric_limits<float>::max();
    for (devices::DoorScript* d : world().findObjectsOfType<devices::DoorScript>()) {
        const float dist = engine::distance(d->transform().position(), at);
        if (dist < best) {
            best = dist;
            door = d;
        }
    }
}

void room2poffices2::firstActivation() {
    findDoor();
    if (getEventState() == 0) {
        invokeRepeating("Wait", 0, kCheckSeconds);
        setEventState(1);
        return;
    }
    // The door had opened, or was about to: it is open without its sound or the sting.
    if (door) {
        if (!door->opened) door->UseDoor(true);
        door->played = true;
    }
    world().destroy(gameObject());
}

void room2poffices2::Wait() {
    if (!door) return;
    // The door's own drawing, not its distance, decides: a wall between counts as out of sight.
    auto* look = door->gameObject().getComponentInChildren<engine::Renderer>();
    if (!look || look->isVisible()) return;
    if (!door->opened) door->UseDoor(true);
    devices::playHorrorOnPlayer(world(), "Horror5");
    world().destroy(gameObject());
}

void room2poffices2::describeMethods(engine::MethodTable& m) const { m.add("Wait", &room2poffices2::Wait); }

EventScript room2poffices2::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                host.addComponent<room2poffices2>().doorPoint = partOf(host, "DoorPoint");
            }};
}

}  // namespace events
