#pragma once
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/handle.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
class Lever;
}  // namespace devices
namespace engine {
class Animation;
class ParticleEmitter;
}  // namespace engine

namespace events {

// The possessed mask's chamber. The player's first walk in wakes the
// creature, which asks for help and comes to the glass; a gas lever floods the
// cell (the creature goes down the first time, dies the second) and a door
// lever opens the cell. Bringing the door lever back while the cell stands
// open lets the creature out with a line fitting what was done to it. Event
// state: 0 waiting, 1 the puzzle, 2 the creature gone. Outside the puzzle the
// gas lever only works the gas.
class room035 : public RoomEventScript, public Room035Service {
public:
    engine::Handle<engine::AudioSource> source;  // the creature's voice
    engine::Handle<engine::GameObject> zev035;
    engine::Handle<engine::Animation> zev035Animation;
    engine::Handle<devices::Lever> doorLever, gasLever;
    std::vector<engine::Handle<engine::ParticleEmitter>> particles;
    engine::Handle<engine::AudioSource> hiss;
    engine::Handle<devices::DoorScript> zev035Door, door;
    engine::Handle<engine::GameObject> zev035DoorPoint, doorPoint;  // each door is the one nearest its point
    std::vector<engine::AnimationClipPtr> zev035Animations;         // 0 talk, 1 walk, 2 get up, 3 get up again, 4 go down
    std::vector<engine::Handle<engine::GameObject>> points;         // 0 facing the player, 1 where it leaves
    engine::Handle<engine::GameObject> gasTrigger;

    std::vector<engine::AudioClipPtr> ZEV035Closet, ZEV035GasedKilled, ZEV035Gased, ZEV035GasedStop, ZEV035Help;
    engine::AudioClipPtr ZEV035Escape, ZEV035GasedCloset, ZEV035GasedEscape, ZEV035GetUp, ZEV035KilledEscape, ZEV035KilledGetUp;

    int gasTimes = 0;
    bool gasOn = false;
    float time = 0;
    bool gased = false;
    bool killed = false;
    float waitTime = 0;
    int thrustTimes = 0;
    bool walk = false;
    bool walk2 = false;

    static constexpr int kWaiting = 0, kPuzzle = 1, kGone = 2;
    static constexpr const char* kCellDoor = "Door2Prefab";
    static constexpr float kWalkSpeed = 1.5f, kArrived = 0.1f, kTalkAfter = 25, kGasLifetime = 3;

    void update() override;
    bool eventRunning() const override;
    void onTriggerEnter(engine::Collider& other) override;
    void describeFields(engine::FieldTable& f) const override;

    static EventScript script();

protected:
    void firstActivation() override;
    void assignClips() override;

private:
    engine::Routine BeginApproach();
    engine::Routine BeginEscape(engine::AudioClipPtr line);
    void puzzleStep(float dt);
    void gasOnlyStep();
    void setGas(bool on);
    void say(const engine::AudioClipPtr& clip);
    void animate(std::size_t clip);
    bool playing(std::size_t clip) const;
    bool walkTo(std::size_t point, float dt);  // true on arrival
    void findDoors();
    void removeCreature();
    float exposureLimit() const;
    int currentClip_ = -1;
};

}  // namespace events
