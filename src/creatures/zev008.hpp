#pragma once
#include <vector>

#include "creatures/api/creature_services.hpp"
#include "creatures/senses.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class AudioSource;
class Collider;
namespace ui {
class Image;
}
}  // namespace engine
namespace devices {
class DoorScript;
class Lever;
}  // namespace devices

namespace creatures {

// The script of the chamber that holds the infectious agent. While the chamber
// is open its leak shows, its alarm sounds and its door's buttons do nothing;
// its lever, pulled to 0, seals it for good. It moves the statue into the room
// twice, once at the player's first entry and once, through the window it
// breaks, at the end of the player's first blink inside. A player who comes in
// bleeding, or whom the glass cuts, is infected: the infection grows by a
// quarter a second through voices and symptoms to a scripted end.
class ZEV008 : public engine::Component, public ZEV008Service {
public:
    static constexpr const char* kScriptName = "ZEV008Script";
    static constexpr const char* kOverlayName = "infectOverlay";
    static constexpr float kTickSeconds = 1;
    static constexpr float kGrowth = 0.25f;
    static constexpr float kLocketSpent = 360;
    static constexpr float kEndFrom = 91.5f, kEnded = 92;
    static constexpr float kOpenAngle = 90, kSealedAngle = 0;
    static constexpr float kEndBlackout = 3.5f;
    static constexpr float kEndBlur = 0.7f;
    static constexpr float kWalkSpeed = 0.75f;
    static constexpr float kWalkBloodloss = 50, kWalkInjuries = 2;
    static constexpr float kApproachWait = 3, kBlackoutWait = 8, kKillWait = 3;
    static constexpr float kLongBlackout = 10;
    static constexpr float kKillAmount = 1e15f;
    static constexpr float kDeadAt = 100;
    static constexpr const char* kWindowText = "The window shattered and a piece of glass cut your arm.";
    static constexpr const char* kEatenText =
        "Subject D-9341 found ingesting Dr. [REDACTED] at Sector [REDACTED]. Subject was immediately terminated by "
        "Nine-Tailed Fox and sent for autopsy. ZEV-008 infection was confirmed, after which the body was incinerated.";

    bool closed = false;
    float infection = 0;
    bool in_room = false;
    bool teleportForInfect = false;
    std::vector<engine::AudioClipPtr> voices;
    engine::Handle<engine::AudioSource> voice;
    engine::Handle<engine::AudioSource> window;
    engine::Handle<engine::GameObject> teleportPoint;
    engine::Handle<engine::GameObject> scientist;
    engine::AudioClipPtr sc1, sc2;
    bool lookAt = false;
    engine::Handle<engine::ui::Image> infectOverlay;
    engine::Handle<devices::DoorScript> door;
    std::vector<engine::Handle<engine::GameObject>> zev173points;
    bool zev173Teleported = false;
    bool zev173Teleported2 = false;
    engine::Handle<devices::Lever> zev008lever;
    engine::Handle<engine::GameObject> particle;  // the leak
    engine::Handle<engine::AudioSource> alarm;

    bool getClosed() const override { return closed; }
    float getInfection() const override { return infection; }
    void setInfection(float value) override { infection = value; }
    bool infectionUnderWay() const override { return infection > 0; }
    void Blink() override;
    void InfectionTick();
    // Puts lever, leak, alarm and buttons in the state `closed` asks for: a
    // loader that writes the saved values into a room already set up calls it.
    void ApplyState();
    void setClosed(bool sealed);

    engine::Routine FinalApproachRoutine();
    engine::Routine FinalBlackoutRoutine();
    engine::Routine FinalKillRoutine();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

private:
    void linkButtons(bool linked);
    bool warpStatue(std::size_t point);
    void stages(float value);
    void endStage();
    void startFinalWalk();
    void showOverlay();
    void walkToScientist();
    void kill(const char* text);

    AchievementOnce met_{"008"};
};

}  // namespace creatures
