#pragma once
#include <array>

#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
}

namespace events {

// The elevator corridor: one room in four has a guard walk into the elevator,
// the door shuts on him and he dies inside; the others only show one of two
// prepared scenes. The variant is the event state: 1 the guard, 2 to 4 the
// scenes (3 and 4 show the same one), 5 to 10 the guard's later steps.
class room2elevator : public RoomEventScript {
public:
    engine::Handle<engine::AudioSource> killer;  // the guard's death
    engine::Handle<engine::GameObject> Guard;    // hidden until he walks
    std::array<engine::Handle<engine::GameObject>, 3> Templates;  // the end scene, the scene of 2, the scene of 3 and 4
    engine::Handle<engine::GameObject> GuardPoint;                // inside the elevator
    engine::Handle<devices::DoorScript> door;
    float GuardSpeed = 1.5f;
    int variant = 0;

    static constexpr int kFinished = 10;
    static constexpr float kArrived = 2;

    room2elevator() { state = "start"; }

    void update() override;
    void describeFields(engine::FieldTable& f) const override;

    static EventScript script();

protected:
    void firstActivation() override;
    std::vector<EventStep> steps() override;
    std::vector<EventRestore> restores() override;

private:
    void toggleDoor();
    void shakeCamera();
};

}  // namespace events
