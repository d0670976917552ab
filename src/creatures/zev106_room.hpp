#pragma once
#include <vector>

#include "creatures/api/creature_services.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace devices {
class LeverService;
}
namespace engine {
class AudioSource;
}

namespace creatures {

class ZEV106AI;

// The old creature's capture room. The femur breaker's button starts a lure
// of 25 to 39 s; at its end the magnets' lever decides: up (-90), the creature
// rises beneath the player and, 3 s later, is captured into the box; down
// (90), the lure subject is taken as bait instead. Turning the magnets down
// releases a captured creature. The sound lever switches the broadcast.
class ZEV106Room : public engine::Component, public ZEV106RoomService {
public:
    static constexpr float kUp = -90;   // magnets up, broadcast on
    static constexpr float kDown = 90;  // magnets down, broadcast off
    static constexpr int kMagnetLever = 0;
    static constexpr float kIdleLinePause = 6;
    static constexpr int kLureFrom = 25, kLureTo = 39;
    static constexpr float kBoxSpeed = 1;
    static constexpr const char* kCreatureName = "106";

    engine::Handle<devices::LeverService> magnet;
    engine::Handle<devices::LeverService> sound;
    engine::Handle<engine::GameObject> box;
    engine::Handle<engine::GameObject> point1, point2;
    engine::Handle<engine::AudioSource> staticAudio;
    engine::Handle<engine::AudioSource> lureSubject;
    engine::Handle<engine::AudioSource> magnetAudio;
    engine::Handle<engine::AudioSource> zev106;
    float tim = kIdleLinePause;
    std::vector<engine::AudioClipPtr> idle;
    std::vector<engine::AudioClipPtr> magnetList;   // down, up
    std::vector<engine::AudioClipPtr> runnedClips;  // femur breaker, bait, sniffling
    engine::Handle<ZEV106AI> zev106Ai;
    bool runned = false;    // the femur breaker has been used
    bool sectimer = false;  // the lure countdown runs
    bool cantrun = false;   // the lure has ended
    float sectim = 0;
    bool thtimer = false;   // the capture check is armed
    float thtim = 3;

    void UseLever(int leverId) override;

    void start() override;
    void update() override;
    void describeFields(engine::FieldTable& f) const override;

private:
    bool magnetAt(float angle) const;
    bool soundAt(float angle) const;
    void release(ZEV106AI& creature);
    void moveBox(float dt);
    void chatter(float dt);
    void captureCheck(float dt);
    void femurBreaker(float dt);
    void hide(ZEV106AI& creature, bool hidden);
};

}  // namespace creatures
