#pragma once
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine
namespace devices {
class DoorScript;
}

namespace story {

// The Gate A surface, from the first frame it is in play. Whether the old
// creature had been recontained decides the scene once, at its start: if not, a
// copy of it walks out past the waiting soldiers, and a player who has not
// passed the gate door (save) by the end of its walk is shot; if so, a squad
// group walks up, stops the player, and 11 s later the run ends with ending 1.
// Its own volume shoots whoever walks in.
class gateA : public engine::Component {
public:
    static constexpr const char* kDeathText = "CH-2 to control. Shot down a runaway Class D at Gate A.";
    static constexpr float kLethal = 9999;
    static constexpr float kCeaseFire = 2;
    static constexpr float kStopReach = 15;
    static constexpr float kArrivedReach = 3;
    static constexpr float kGroupSpeed = 1.5f;
    static constexpr float kWalkSpeed = 1.2f;
    static constexpr float kWaypointReach = 0.1f;
    static constexpr int kEnding = 1;

    engine::Handle<engine::Animation> zev106;
    engine::AnimationClipPtr zev106_walk;
    engine::AnimationClipPtr mtfidle;
    engine::Handle<engine::GameObject> MTF1, MTF2, MTF3, MTF4;
    engine::Handle<engine::GameObject> apache;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::GameObject> lightsprite1, lightsprite2;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> capturedObjects;
    std::vector<engine::Handle<engine::GameObject>> waypoints;
    engine::Handle<engine::GameObject> mtfWay;
    engine::Handle<engine::AudioSource> alarm, gun, shootSound, stop, zev106escape, bell;
    engine::Handle<devices::DoorScript> CI;
    bool lookatzev = false;
    bool shoot = false;
    bool walk = false;
    bool light = false;
    bool captured = false;
    bool end = false;
    int currentWay = 0;
    bool played = false;
    bool save = false;  // the player has passed the gate door

    engine::Routine EscapeRoutine();
    engine::Routine CapturedEndRoutine();
    engine::Routine ShowEndingRoutine();
    engine::Routine CeaseFireRoutine();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void shootPlayer();
    void recontainedApproach(float dt);
    void followTheCreature();
    void creatureWalk(float dt);
    // Game time of the last shot at the player; a player who can't be hurt draws
    // one shot per cease-fire, not one a frame.
    double lastShot_ = -1e9;
};

}  // namespace story
