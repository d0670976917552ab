#pragma once
#include "creatures/api/creature_services.hpp"
#include "player/api/player_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Camera;
}

namespace player {

class Health;
class MotionBlur;

// Sways the main camera's field of view slowly about its rest: strongly, with
// a blur, while the statue is near; less while the player bleeds; widely at
// gate A. A scripted room may hold the statue's sway at a distance of its own.
class Zoom : public engine::Component, public ZoomService {
public:
    static constexpr float kRestFieldOfView = 60;
    static constexpr float kNear = 4;           // statue distances from here on sway nothing
    static constexpr float kSwayReach = 3.5f;   // where the statue's sway has faded out
    static constexpr float kPeriodSeconds = 8;

    float dist = kNear;
    float currentZoom = 0;
    float currentBlur = 0;
    engine::Handle<MotionBlur> blur;
    engine::Handle<creatures::ZEV173AIService> zev173;  // each statue registers itself when it starts
    bool gateA = false;
    bool zoom = false;  // a scripted distance holds
    engine::Handle<Health> health;

    void setZev173(creatures::ZEV173AIService* statue) override { zev173 = statue; }
    // Holds the statue's sway at that distance for the rest of the scene; 0 changes nothing.
    void FakeZoom(float distance) override;

    // The field of view for a sway of this size at game time `t`.
    static float fieldOfViewAt(double t, float sway);

    void start() override;
    void update() override;

private:
    engine::Handle<engine::Camera> camera_;
};

}  // namespace player
