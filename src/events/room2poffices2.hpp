#pragma once
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
}

namespace events {

// The office corridor: the first time a check finds the watched door out of
// every camera's sight, it opens by itself with a sting for the player, and
// the event is gone. Event state 1: the watch has begun.
class room2poffices2 : public RoomEventScript {
public:
    engine::Handle<devices::DoorScript> door;
    engine::Handle<engine::GameObject> doorPoint;  // the watched door is the one nearest it

    static constexpr float kCheckSeconds = 5;

    void Wait();

    void describeMethods(engine::MethodTable& m) const override;

    static EventScript script();

protected:
    void firstActivation() override;

private:
    void findDoor();
};

}  // namespace events
