#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"

namespace player {
class HealthService;
class LookAtSomePointService;
}  // namespace player

namespace events {

// The pocket dimension's trench: a plane sweeps toward its target, level with
// the player, and is put back at its start every 45 s; within 20 units of the
// player it shakes the view, holds it on the plane and wounds, the more the
// nearer. It acts only while the player is in the dimension, so that a player
// elsewhere in the facility is never touched by it, and it measures the true
// distance to the plane.
class PDtrenches : public engine::Component {
public:
    engine::Handle<engine::GameObject> plane, move, spawn;
    float speed = 2;
    float next = 45;  // seconds until the plane is put back
    engine::Handle<engine::AudioSource> source;
    engine::Handle<engine::GameObject> player;

    static constexpr float kPutBackEvery = 45;
    static constexpr float kReach = 20;
    static constexpr float kWoundRate = 0.05f;
    static constexpr float kShake = 4;
    static constexpr float kFarClip = 100;
    static constexpr const char* kDimension = "room2pd";

    void start() override;
    void update() override;

    static EventScript script();

private:
    bool playerInside() const;
    // Each visit's first frame: the dimension's camera.
    void arrive();
    // The view and the shake given back once the player has left.
    void release();
    void sweep(float dt);

    bool inside_ = false;
};

}  // namespace events
