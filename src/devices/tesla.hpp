#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace devices {

// An electrified gate: it hums while armed; the player stepping into its
// volume, or the old creature coming near, winds it up, and 0.6 s later its
// kill zone flashes for 0.6 s. It arms again 0.4 s after that.
class Tesla : public engine::Component {
public:
    engine::Handle<engine::GameObject> killzone;
    engine::Handle<engine::AudioSource> idle;  // the hum, and the wind-up and discharge over it
    engine::AudioClipPtr windup, shoot;
    bool canActivate = true;
    engine::Handle<engine::GameObject> zev106;
    engine::Handle<engine::GameObject> zev106Point;  // where a caught old creature is dragged

    static constexpr float kCheckSeconds = 0.5f;
    static constexpr float kWindUp = 0.6f;
    static constexpr float kDischarge = 0.6f;
    static constexpr float kRearm = 0.4f;
    static constexpr float kPushStep = 0.05f;
    static constexpr float kReach = 4.0f;  // the old creature arms and is caught within it
    static constexpr float kPushSpeed = 25.0f;

    void TeslaCheck106();
    void TeslaFire();
    void TeslaPush106();
    void TeslaCoolDown();
    void TeslaRearm();

    void start() override;
    void onTriggerEnter(engine::Collider& other) override { armBy(other); }
    void onTriggerStay(engine::Collider& other) override { armBy(other); }
    void describeMethods(engine::MethodTable& m) const override;

private:
    void armBy(engine::Collider& other);
    void windUp();
    float distanceTo106() const;
};

// The gate's flash: it kills the player inside it and flickers while it is on.
class TeslaKillZone : public engine::Component {
public:
    static constexpr const char* kDeathText = "Subject D-9341 killed by the Tesla gate at [REDACTED].";

    void update() override;
    void onTriggerEnter(engine::Collider& other) override { kill(other); }
    void onTriggerStay(engine::Collider& other) override { kill(other); }

private:
    void kill(engine::Collider& other);
};

}  // namespace devices
