#pragma once
// The story's one-shot volumes that act on doors and on the gate ending.
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace story {
class EXIT1Service;
class IntroGuard2Service;
class IntroGuardService;
class ZEV173EventService;
}  // namespace story

namespace devices {

class DoorScript;

// Shuts its door during the opening and, the first time, starts the statue
// sighting; whatever enters fires it, once.
class TriggerDoor : public engine::Component {
public:
    engine::Handle<DoorScript> door;
    bool guardhere = false;
    bool eventtrigger = false;  // the sighting has not happened yet
    engine::AudioClipPtr See173;
    engine::Handle<story::ZEV173EventService> zevevent;
    engine::Handle<story::IntroGuardService> guard;
    engine::Handle<story::IntroGuard2Service> guard2;

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override { fire(other); }
    void onTriggerStay(engine::Collider& other) override { fire(other); }

private:
    void fire(engine::Collider& other);
    void sighting();
};

// Tells the opening event that the player has stepped into the chamber, unless
// the escort or the sighting has already begun.
class BlastDoorTrigger : public engine::Component {
public:
    engine::Handle<story::ZEV173EventService> eventzev;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override { fire(other); }
    void onTriggerStay(engine::Collider& other) override { fire(other); }

private:
    void fire(engine::Collider& other);
};

// Where the gate elevator arrives: the world gives way to the outdoor gate area.
class EXIT1ElevatorTrigger : public engine::Component {
public:
    engine::Handle<story::EXIT1Service> eventObject;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace devices
