#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animation;
class NavMeshAgent;
}  // namespace engine

namespace creatures {

// The creature of the forest behind the forest door. Each time its object
// wakes it stands at its spawn point and gives the player a 35 s head start,
// then cries out and hunts the player over the forest's navigation mesh.
// Within 5 units it strikes; its attack clip's event kills.
class ZEV860AI : public engine::Component {
public:
    static constexpr float kHeadStart = 35;
    static constexpr float kStrikeReach = 5;
    static constexpr float kFadeSeconds = 2;
    static constexpr float kKillAmount = 1e10f;
    static constexpr float kDeadAt = 100;

    engine::Handle<engine::GameObject> spawnpoint;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animation> anim;
    // The clips' names on `anim`; the attack clip's event calls Attack.
    std::string run = "run", attack = "attack";
    engine::Handle<engine::GameObject> player;  // the object of the player's health
    float timer = kHeadStart;
    bool running = false;

    void Attack();

    void onEnable() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace creatures
