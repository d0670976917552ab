#pragma once
// What the world layer uses of doors and facility devices. The devices
// subsystem derives its components from these.
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace world {

class ElevatorService : public engine::Component {
public:
    bool opened = false;  // a call is pending until the trip starts
    bool played = true;   // the travel sound of this trip has played
    bool time = false;    // a trip is under way and its timer runs
    float timer = -0.1f;  // above 0 while a trip is under way
    int i = 1;            // the floor (1 or 2) the cabin stands at

    static constexpr float kTripSeconds = 8.1f;

    // Starts a trip unless one is under way.
    void Call() {
        if (timer > 0) return;
        opened = true;
        timer = kTripSeconds;
        played = false;
        time = true;
    }
};

class DoorScriptService : public engine::Component {
public:
    engine::Handle<ElevatorService> elev;  // the elevator the door belongs to, or none
    bool DoorGeneration = false;           // placed by the door spawner
    // forced false is a player's press with every keycard rule; true opens or closes without checks.
    virtual void UseDoor(bool forced) = 0;
};

class LeverService : public engine::Component {};

// Picks levers with a ray from the screen centre.
class LeverRayService : public engine::Component {};

}  // namespace world
