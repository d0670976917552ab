#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class AudioSource;
}
namespace devices {
class DoorScript;
}

namespace story {

class EXIT1;

// A one-shot volume of the Gate B surface, by its kind: 1 sounds the siren and
// frees the helicopter from its turning holder; 2 shuts the door behind the
// player for good and starts the exit's ending; 3 opens the view to the sky.
// Any other kind never does anything. Only the player sets one off.
class EXIT1Trigger : public engine::Component {
public:
    int Trigger = 0;
    engine::Handle<engine::AudioSource> Siren;
    engine::Handle<engine::GameObject> rot1;
    engine::Handle<devices::DoorScript> door1;
    engine::Handle<EXIT1> exit1_event;

    void RaiseAlarm();
    void StartExitSequence();
    void OpenSky();

    void onTriggerEnter(engine::Collider& other) override;

private:
    void disarm();
    void freeTheHelicopter();
};

}  // namespace story
