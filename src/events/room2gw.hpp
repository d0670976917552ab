#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
}
namespace engine {
class ParticleEmitter;
}

namespace events {

// The airlock's venting cycle, each time the player walks in (or the room asks
// for one): both doors move and the alarm sounds; 2 s later the hiss and the
// smoke; 4.5 s after that the smoke stops, and 1.5 s later each door is put
// back as the cycle found it. Nothing of it is saved; while a cycle runs the
// culling keeps the room, whose switching off would drop the cycle halfway.
class room2gw : public engine::Component, public RoomEventService {
public:
    engine::Handle<devices::DoorScript> door01, door02;
    engine::Handle<engine::GameObject> doorPoint01, doorPoint02;  // each door is the one nearest its point
    engine::Handle<engine::AudioSource> alarm, smoke;
    engine::Handle<engine::ParticleEmitter> particle1, particle2;
    bool started = false;
    bool startEvent = false;  // one cycle without the player

    static constexpr float kSmokeAfter = 2, kSmokeFor = 4.5f, kDoorsBackAfter = 1.5f, kSmokeLifetime = 5;

    bool eventRunning() const override { return started; }

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    static EventScript script();

private:
    void startCycle();
    engine::Routine StartSmoke();
    engine::Routine StopSmoke();
    engine::Routine ToggleDoorsBack();
    void setLifetime(float seconds);

    // What each door was when the cycle began: the cycle puts that back rather
    // than toggling again, which would invert a door someone moved meanwhile.
    bool door01WasOpen_ = false, door02WasOpen_ = false;
};

}  // namespace events
