#pragma once
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
}
namespace engine {
class BoxCollider;
}
namespace player {
class FirstPersonControllerService;
}

namespace events {

// The cursed composition's room. A player who steps through its door is
// drawn in: standing still slides them toward the room, walking away slows
// them the farther they get until they break free at 10 units; once inside
// and at the composition they are held, and an 85 s timeline of voices,
// self-harm texts and wounds ends in death. The ring, or a head item of kind 9
// or 10, holds all of it off while worn. Nothing is saved.
class room012 : public engine::Component {
public:
    engine::Handle<engine::GameObject> Player;
    engine::Handle<player::FirstPersonControllerService> controller;
    std::vector<engine::Handle<engine::GameObject>> points;  // 0 the doorway, 1 at the composition
    std::vector<engine::AudioClipPtr> speech;
    engine::AudioClipPtr zev079;
    engine::Handle<engine::AudioSource> music;
    bool active = false;
    bool in_room = false;
    bool cantmove = false;
    float timer = 0;
    std::vector<engine::Handle<engine::BoxCollider>> triggers;  // 0 the door's, 1 the composition's
    engine::Handle<devices::DoorScript> door;
    engine::Handle<engine::GameObject> doorPoint;  // the door is the one nearest it

    static constexpr float kPull = 1.25f;
    static constexpr float kSlowFrom = 6, kFreeAt = 10;
    static constexpr float kCaught = 0.65f;
    static constexpr float kInsideWalk = 1.5f, kInsideRun = 2;
    static constexpr float kFreeWalk = 3, kFreeRun = 7;
    static constexpr const char* kDeathText =
        "Subject D-9341 found in a pool of blood next to ZEV-012. Subject seems to have ripped open his wrists and written "
        "three extra lines to the composition before dying of blood loss.";

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static EventScript script();

private:
    bool triggerOn(std::size_t i) const;
    void setTrigger(std::size_t i, bool on);
    bool isProtected() const;
    void setSpeeds(float walk, float run);
    void pull();
    void timeline();
    void slideToward(std::size_t point);
    float distanceTo(std::size_t point) const;
};

}  // namespace events
