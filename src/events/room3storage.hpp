#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
class Lever;
}  // namespace devices

namespace events {

// A storage room whose door a lever opens: the first use of any of the room's
// levers opens the door and takes every lever of the room out of play.
class room3storage : public engine::Component, public Room3storageService {
public:
    engine::Handle<devices::DoorScript> door;
    engine::Handle<engine::GameObject> doorPoint;  // the door is the one nearest it
    std::vector<engine::Handle<devices::Lever>> levers;

    void OpenDoor() override;

    static EventScript script();
};

}  // namespace events
