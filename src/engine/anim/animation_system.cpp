#include "engine/anim/animation_system.hpp"

#include "engine/anim/animation_player.hpp"
#include "engine/core/world.hpp"

namespace engine {

AnimationSystem& AnimationSystem::of(World& world) {
    if (auto* s = world.system<AnimationSystem>()) return *s;
    return world.addSystem<AnimationSystem>();
}

void AnimationSystem::onAnimate(World& world) {
    const float deltaTime = world.time().deltaTime;
    // By index: an event may wake new players, which join next frame.
    for (std::size_t i = 0, n = players_.items().size(); i < n && i < players_.items().size(); ++i) {
        AnimationPlayer* p = players_.items()[i];
        if (p->started() && p->isActiveAndEnabled() && !p->destroyPending()) p->animate(deltaTime);
    }
}

}  // namespace engine
