#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"
#include "devices/api/devices_services.hpp"

namespace world {
class RoomTemplates;
}

namespace devices {

class DoorScript;

// A door's push button or card slot. Near the player it takes the hand icon, so
// that the hub routes the next tap to its door; it lets the statue creature
// open plain doors now and then, and slams a door marked to slam once.
class testhand : public engine::Component, public TesthandService {
public:
    engine::Handle<DoorScriptService> door;  // the door the button works, or none
    int elevFloor = 0;                       // the floor of an elevator call button; 0 for other buttons
    bool key = false;                        // a keycard slot
    engine::Handle<world::RoomTemplates> room;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> zev173;
    engine::Handle<events::TttService> hand;

    static constexpr float kLookUpDelay = 3.0f;
    static constexpr float kFirstTick = 1.0f;
    static constexpr float kTickSeconds = 0.2f;
    static constexpr float kHandReach = 1.2f;
    static constexpr float kSlamReach = 3.0f;
    static constexpr float kStatueReach = 4.0f;

    DoorScriptService* getDoor() const override { return door.get(); }
    int getElevFloor() const override { return elevFloor; }
    bool getKey() const override { return key; }

    void DoorButtonTick();
    // Finds the player and the statue again (after a load) and starts the tick.
    void FindPlayer();

    void awake() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    DoorScript* doorRecord() const;
    void letStatueOpen(DoorScript& door);
    void offerHand(float distance);
    void slamIfMarked(DoorScript& door);
    bool ticking_ = false;
};

}  // namespace devices
