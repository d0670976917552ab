#pragma once
#include <array>

#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
}

namespace events {

// The dark room: a guard and a scientist stand with the statue. At the first
// entry the door opens, the statue is put on its first marker, the guard turns
// and two seconds later walks off with the scientist; three seconds on the
// lights flicker and the statue stands on its second marker; five seconds
// later the lights flicker again, the door shuts, the statue is gone to a
// relocation point near the room and the scene is cleared (event state 1). A
// player who walks up to the guard sets off the flicker and frees the statue.
class room_173new2dark : public RoomEventScript {
public:
    engine::Handle<engine::GameObject> Guard, Scientist, ZEV173, Player, FindDoor, PointToMove;
    engine::Handle<engine::AudioSource> Audio;
    engine::Handle<devices::DoorScript> Door;
    std::array<engine::Handle<engine::GameObject>, 2> ZEV173Points;

    static constexpr int kEnded = 1;
    static constexpr float kGuardReach = 8, kGuardAbove = 2, kStatueReach = 5, kRelocationReach = 55;
    static constexpr float kWalkSpeed = 2, kTurnRate = 2.5f, kFlicker = 2;

    room_173new2dark() { state = "start"; }

    void update() override;
    bool eventRunning() const override;

    static EventScript script();

protected:
    void firstActivation() override;
    std::vector<EventStep> steps() override;
    std::vector<EventRestore> restores() override;

private:
    engine::Routine BeginWalkRoutine();
    engine::Routine FirstFlickerRoutine();
    engine::Routine EndEncounterRoutine();
    void flicker();
    void releaseStatue();
    void statueTo(std::size_t marker);
    bool playerNearStatue() const;
    void removal();

    // The guard's flicker repeats no faster than it lasts: held every frame, it
    // would start a new light sound and a new statue move each frame.
    double nearFlickerUntil_ = -1;
};

}  // namespace events
