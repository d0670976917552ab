#pragma once
#include <string>
#include <vector>

#include "devices/api/devices_services.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace devices {

class DoorScript;

// An elevator: a cabin volume whose riders are put down at the other landing
// after a fixed trip. A two-point elevator knows both doors and landings and
// goes back and forth; a checkpoint elevator finds them by tag a while after it
// is made, always carries its riders to side 2, and passes a call made while
// its side-1 door is shut on to the elevator of its side-2 door.
class Elevator : public engine::Component, public ElevatorService {
public:
    bool checkpoint = false;
    bool needTeleportNTF = false;  // soldiers in the cabin ride along
    int zone = 0;                  // the destination zone, from p1's tag; nothing reads it
    std::string p1, p2, d1, d2;    // tags of the checkpoint elevator's landings and doors
    engine::Handle<DoorScript> door1, door2;
    engine::Handle<engine::GameObject> point1, point2;  // where riders are put down
    bool time = false;    // a trip is under way and its timer runs
    float timer = -0.1f;  // above 0 while a trip is under way
    bool opened = false;  // a call is pending until the trip starts
    int i = 1;            // the side (1 or 2) the cabin stands at
    engine::Handle<engine::GameObject> Player;  // the player while in the cabin
    std::vector<engine::Handle<engine::GameObject>> NTF;  // soldiers in the cabin
    bool played = true;  // the travel sound of this trip has played
    engine::AudioClipPtr moving;

    static constexpr float kTripSeconds = 8.1f;
    static constexpr float kTravelSoundAt = 6.8f;  // timer left when the travel sound starts
    static constexpr float kBindDelay = 8.0f;
    static constexpr float kSquadCallDelay = 2.0f;
    static constexpr std::size_t kSquadToCall = 3;

    float getTimer() const override { return timer; }
    int getFloor() const override { return i; }
    void Call() override;

    void BindCheckpointElevator();
    void SquadCallElevator();

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void travelSound();
    void checkpointStep(float dt);
    void twoPointStep(float dt);
    // Puts the riders down at the landing and opens its door.
    void arrive(engine::GameObject& point, DoorScript& door);
    bool listed(const engine::GameObject& soldier) const;
    void noteMissing(const char* what);

    bool noted_ = false;
};

}  // namespace devices
