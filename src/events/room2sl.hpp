#pragma once
#include <vector>

#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace creatures {
class ZEV049AI;
}
namespace devices {
class DoorScript;
class Lever;
}  // namespace devices

namespace events {

// The light zone's lockdown corridor, where the plague doctor comes into the
// game: at the player's first walk in the corridor's doors are forced open
// and go dead, the doctor is made at its spawn point, walks to a first point,
// speaks, is sent on to a second and set free. The event object goes once the
// doctor roams and the lockdown is lifted, whichever comes last.
class room2sl : public RoomEventScript {
public:
    std::vector<engine::Handle<devices::DoorScript>> doors;
    std::vector<engine::Handle<engine::GameObject>> doorPoints;  // each door is the one nearest its point
    engine::Handle<engine::GameObject> ray;
    engine::Handle<devices::Lever> lever;
    engine::Handle<engine::GameObject> zev049spawnPoint;
    std::vector<engine::Handle<engine::GameObject>> zev049MovePoint;
    engine::Handle<creatures::ZEV049AI> zev049;
    int zev049times = 0;
    bool second = false;

    static constexpr const char* kCreature = "049";
    static constexpr float kTick = 1;
    static constexpr int kTicksAtPoint = 7;

    void ArrivalTick();
    // The lockdown lever was pulled (through the room's lever hook).
    void UseLever();

    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

    static EventScript script();

protected:
    void firstActivation() override;

private:
    void lockOpenDoors();
    void findDoors();
    creatures::ZEV049AI* creatureInScene() const;
    void endEvent();
    float voiceVolume_ = 1;  // the doctor's own level, given back when it speaks
};

// The lockdown lever's hook. It lives on the room, never removed, so the lever
// lifts the lockdown also after the event object is gone.
class room2slLever : public engine::Component, public Room2slService {
public:
    engine::Handle<room2sl> event;
    engine::Handle<engine::GameObject> ray;
    engine::Handle<devices::Lever> lever;

    void UseLever() override;
};

}  // namespace events
