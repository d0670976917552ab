#include "creatures/zev966_chamber.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"

namespace creatures {

void ZEV966Chamber::onTriggerEnter(engine::Collider& other) {
    if (released || !creature || !other.gameObject().compareTag("Player")) return;
    released = true;
    for (const auto& point : spawnPoints)
        if (point) world().instantiate(creature, point->transform().position(), point->transform().rotation());
}

}  // namespace creatures
