#include "creatures/zev966_chamber.hpp"

#include "creatures/zev966_ai.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"

namespace creatures {

void ZEV966Chamber::onTriggerEnter(engine::Collider& other) {
    if (released || !creature || !other.gameObject().compareTag("Player")) return;
    // After a load the room is new but the creatures it let out are back already.
    if (world().findObjectOfType<ZEV966AI>(true)) {
        released = true;
        return;
    }
    released = true;
    for (const auto& point : spawnPoints)
        if (point) world().instantiate(creature, point->transform().position(), point->transform().rotation());
}

}  // namespace creatures
