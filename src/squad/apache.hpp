#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "squad/api/squad_services.hpp"

namespace engine {
class AudioSource;
}
namespace player {
class RotateObject;
}

namespace squad {

// A helicopter over the exit. It flies in straight lines to its destination
// and keeps its nose, dipped, on the player; once told to look elsewhere it
// faces its look point and now and then hops to one of its points at a new
// speed. The exit's ending crashes one and sends the others home.
class Apache : public engine::Component, public ApacheService {
public:
    static constexpr float kStartSpeed = 1.5f;
    static constexpr float kReturnSpeed = 5;
    static constexpr float kCrashSpeed = 14;
    static constexpr float kArrival = 1;
    static constexpr float kTurnRate = 3;
    // The nose points this far below the target's level, whatever its height.
    static constexpr float kDip = 8;
    static constexpr int kHopOdds = 499;
    static constexpr int kHopDraw = 3;
    static constexpr float kHopSlowest = 1.5f, kHopFastest = 4;

    engine::Handle<engine::AudioSource> Propeller;
    bool PlayerDetected = false;
    bool WayGG = false;  // flying to Way
    bool lookAtPlayer = true;
    engine::Handle<engine::GameObject> Way;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> LookPoint;
    std::vector<engine::Handle<engine::GameObject>> points;
    float speed = kStartSpeed;
    engine::Handle<engine::GameObject> PointCrash;
    engine::Handle<player::RotateObject> rotate;
    engine::Handle<engine::GameObject> smoke;
    engine::Handle<engine::GameObject> returnPoint;

    void setWay(engine::GameObject* point) override { Way = point; }
    void setLookAtPlayer(bool value) override { lookAtPlayer = value; }
    void setLookPoint(engine::GameObject* point) override { LookPoint = point; }
    void setPoints(const std::vector<engine::GameObject*>& list) override;
    void setPointCrash(engine::GameObject* point) override { PointCrash = point; }
    void setReturnPoint(engine::GameObject* point) override { returnPoint = point; }
    engine::GameObject* getSmoke() const override { return smoke.get(); }
    void ChangeLook() override { lookAtPlayer = false; }
    void Crash() override;
    void Return() override;

    void start() override;
    void update() override;

private:
    void fly(float dt);
    void face(const engine::GameObject& target, float dt);
    void maybeHop();
};

}  // namespace squad
