#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "story/api/gate_services.hpp"

namespace engine {
class AudioSource;
}
namespace customrooms {
class LevelObjectService;
}
namespace devices {
class DoorScript;
}

namespace story {

// The rogue computer's room. Its remote door control keeps the room's door
// from working; with the control off the player can come in and hear the
// computer, and switching the control on again after that unlocks both exit
// doors. Everything it has done is its room's event state, which a save keeps:
// 0 control on, 1 control off, 2 speaking, 3 spoken, 4 exits unlocked.
class room079 : public engine::Component, public Room079Service {
public:
    engine::Handle<customrooms::LevelObjectService> lo;  // the room's identity; its parent's when unset
    bool RDC = true;           // remote door control is on
    bool GateBPlayed = false;  // this component has played the unlocking line
    engine::Handle<devices::DoorScript> door;
    // Where a generated level puts the room's door; the door is taken from
    // there once it stands, after the room has started.
    engine::Handle<engine::GameObject> doorAt;
    engine::Handle<engine::AudioSource> GateBOpened;
    engine::Handle<engine::AudioSource> Message079;
    engine::Handle<engine::GameObject> GateADoor, GateBDoor;
    // The screens: 0 before anyone came in, 1 while it speaks, 2 after its speech.
    std::array<engine::Handle<engine::GameObject>, 3> zev079;

    void ChangeRDState(bool on) override;
    void RunEventStep(int state);
    engine::Routine WaitForSpeechEnd();
    int state() const;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void setState(int state);
    void connectDoor(bool connect);
    void showImage(int shown);
    void unlockExits();
    void takeDoorFromItsPlace();
};

}  // namespace story
