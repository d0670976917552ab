#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
class Lever;
}  // namespace devices
namespace engine {
class MeshRenderer;
}

namespace events {

// The plague doctor's chamber. At the player's first walk in the power fails:
// the lights fade to near black and every door and elevator button dies. The
// generator lever brings the lights and the door buttons back; with the
// elevator-power lever as well the elevator buttons work, and the first walk
// into the volume before an elevator brings the doctor up through it, once a
// game. Its progress is four flags of its own.
class room049 : public engine::Component, public Room049Service {
public:
    std::vector<engine::Handle<devices::DoorScript>> doors;
    std::vector<engine::Handle<engine::GameObject>> doorPoints;  // each door is the one nearest its point
    std::vector<engine::Handle<devices::DoorScript>> elevatorDoors;
    engine::Handle<devices::Lever> elevatorsPowerLever, generatorLever;
    bool first = false;
    bool zev049Spawned = false;
    std::uint8_t color = 255;
    bool DLight = false;
    bool generatorsEnabled = false;
    bool elevatorsPowerEnabled = false;
    engine::Handle<engine::GameObject> generatorSource;
    engine::Handle<engine::GameObject> Lights;
    engine::Handle<engine::MeshRenderer> renderer;  // its materials are the chamber's own copies

    static constexpr float kFadeStep = 0.006f, kFadeDownAfter = 0.8f, kFadeUpPoll = 0.5f;
    static constexpr std::uint8_t kDark = 30, kFadeFloor = 16;
    static constexpr float kTripEnds = 0.1f;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void useLever() override;
    void setLevers(int generator, int power);
    bool getElevatorsPowerEnabled() const { return elevatorsPowerEnabled; }
    // A load writes the generator's flag first; this one then turns both levers to the two flags.
    void setElevatorsPowerEnabled(bool on);
    void TriggerDetect(int elevator, engine::Transform& target);
    void FadeLightsDown();
    void FadeLightsUp();

    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

    static EventScript script();

private:
    void setColor(std::uint8_t grey);
    void resetFlares(std::uint8_t grey);
    void connect(const std::vector<engine::Handle<devices::DoorScript>>& list, bool on);
    void findDoors();
    void ownMaterials();
};

// The volume before an elevator; any collider that enters it tells the chamber.
class room049Trigger : public engine::Component {
public:
    int elevator = 0;
    engine::Handle<room049> room;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace events
