#pragma once
#include "creatures/senses.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Collider;
}

namespace creatures {

// The darting creature. It waits far outside the facility until the player's
// eyes are shut, then may come out close beside the player; once seen it darts
// off in a straight line, through anything, and hides again on arrival. It
// never hurts anyone.
class ZEV372AI : public engine::Component {
public:
    static constexpr float kTickSeconds = 0.2f;
    static inline const engine::Vec3 kHidingPlace{-99999, -1000, -99999};
    static constexpr float kNearest = 1.5f, kFarthest = 2;
    static constexpr float kAboveFeet = 0.2f;
    static constexpr float kDartReach = 6;
    static constexpr float kDartSpeed = 4;
    static constexpr float kArrived = 0.4f;
    static constexpr float kJitter = 0.005f;
    static constexpr float kBob = 0.0025f, kBobPeriod = 2;

    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> root;  // jittered and bobbed while out
    bool idle = true;
    engine::Vec3 randPos;

    void AiTick();
    // The speed of a sine wave of amplitude a and period t at the time.
    static float sinSpeed(float time, float a, float t, float phase);

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    AchievementOnce met_{"372"};
};

// The trigger of the room the darting creature lives near: the player's first
// entry brings the creature into the game, at its hiding place.
class roompj : public engine::Component {
public:
    static constexpr const char* kCreature = "zev372";
    void onTriggerEnter(engine::Collider& other) override;
};

// A rustle of the darting creature, heard as the player's own sound.
void rustle(engine::World& world);

}  // namespace creatures
