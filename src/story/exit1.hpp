#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "story/api/gate_services.hpp"

namespace engine {
class AudioSource;
}
namespace devices {
class DoorScript;
}

namespace story {

// The Gate B surface: from its first enabled frame a fixed timeline of battle,
// helicopters and the warhead announcement, then the siren at 41.5 s. With the
// alpha warhead enabled it detonates 45 s later (ending 3); without, the
// detonation fails 30 s after the siren, two soldiers walk to their posts and
// shoot (ending 2). The end screen follows 4 s after either.
class EXIT1 : public engine::Component, public EXIT1Service {
public:
    static constexpr float kDetonationAfterSiren = 45;
    static constexpr float kFailureAfterSiren = 30;
    static constexpr float kEndScreenAfter = 4;
    static constexpr float kSoldierSpeed = 2;
    static constexpr float kPostReach = 1;
    static constexpr float kFadeRate = 0.5f;
    static constexpr int kDetonated = 3;
    static constexpr int kFailed = 2;

    engine::Handle<engine::AudioSource> alarm, music1, music2, AW, AWFailed, Explode, siren, shoot;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> apache1, apache2, apache3;
    engine::Handle<engine::GameObject> MTF1, MTF2;
    engine::Handle<engine::GameObject> MTFpoint1, MTFpoint2;
    engine::Handle<devices::DoorScript> MTFDoor;
    engine::Handle<engine::GameObject> canvas;
    bool AWEnabled = true;
    bool failed = false;
    bool shotFired = false;

    void setAWEnabled(bool value) override { AWEnabled = value; }

    engine::Routine ExitTimelineRoutine();
    engine::Routine SirenRoutine();
    engine::Routine DetonationRoutine();
    engine::Routine WarheadFailureRoutine();
    engine::Routine ShowEndingRoutine(int ending);

    void start() override;
    void update() override;

private:
    void squadApproach(float dt);
    void crossFadeMusic(float dt);
    void endingMoment();
};

}  // namespace story
