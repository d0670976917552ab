#pragma once
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace devices {
class DoorScript;
class Lever;
}  // namespace devices
namespace engine {
class Animation;
class NavMeshAgent;
}  // namespace engine

namespace events {

// The server room. A new room plays a scene behind shut doors: the shy
// creature panics, a guard walks over and opens fire, the creature leaps at
// him, both vanish, blood is left and the real creature stands where the two
// met; then the doors open. The player's walk in shuts them again, and only
// the generator and power levers together give the buttons back.
class room2servers : public RoomEventScript, public Room2serversService {
public:
    engine::Handle<devices::Lever> generatorLever, powerLever;
    engine::Handle<engine::GameObject> guard, zev096;
    engine::Handle<engine::GameObject> zev096WayPoint, guardWayPoint, guardWayPoint2;
    engine::Handle<engine::GameObject> decals;
    std::string zev096Walk = "walk", zev096panic = "panic", zev096jump = "jump";
    std::string guardShoot = "shoot", guardWalk = "walk", guardIdle = "idle";
    std::vector<engine::AudioClipPtr> sounds;
    engine::AudioClipPtr gunShot;
    engine::Handle<engine::AudioSource> source;
    engine::Handle<engine::GameObject> generatorSouce;
    bool generatorLever1Enabled = false;
    bool powerLeverEnabled = false;
    bool shooting = false;
    std::vector<engine::Handle<devices::DoorScript>> doors;
    std::vector<engine::Handle<engine::GameObject>> doorPoints;  // each door is the one nearest its point

    // Event states: 0 the scene, 1 over with the doors open, 2 the player in,
    // 3 the creature placed (the doors open next), 4 both levers off, 5 the
    // generator alone, 6 the power alone, 7 both.
    static constexpr int kScene = 0, kOver = 1, kEntered = 2, kPlaced = 3, kNeither = 4, kGenerator = 5, kPower = 6, kBoth = 7;
    static constexpr const char* kCreature = "096";
    static constexpr float kHaltAfter = 7, kShotEvery = 0.1f;

    void UseLever() override;
    void FireGunShot();
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;
    bool eventRunning() const override { return getEventState() == kScene || getEventState() == kPlaced; }

    static EventScript script();

protected:
    void firstActivation() override;

private:
    engine::Routine HaltGuard();
    engine::Routine EncounterStage(float delay, int stage);
    void runStage(int stage);
    void findDoors();
    void shutDoors();
    void openDoors();
    void afterTheScene();
    void setLeversFor(int state);
    void fade(const engine::Handle<engine::GameObject>& figure, const std::string& clip, float seconds);
    engine::NavMeshAgent* agentOf(const engine::Handle<engine::GameObject>& figure);
    void walk(const engine::Handle<engine::GameObject>& figure, float speed, const engine::Handle<engine::GameObject>& to);
};

}  // namespace events
