/*
 * Chooses anew at every tick between walking to a nearby point and standing with a murmur. The
 * repeating call finds AiTick by its registered name.
 */
#include "items/apparitions/zev14991.hpp"

#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "items/item_world.hpp"
#include "content/lookup/load_files.hpp"

namespace items {

void ZEV14991::describeMethods(engine::MethodTable& m) const { m.add("AiTick", &ZEV14991::AiTick); }

void ZEV14991::start() {
    // The active sounds replace the clips set on the component; without them those stay.
    if (const content::GameModSounds* sounds = activeSounds(world())) idleClips = sounds->ZEV1499Idle;
    invokeRepeating("AiTick", kFirstTick, kTick);
}

void ZEV14991::AiTick() {
    const engine::Transform* parent = transform().parent();
    // The ticks may go on while the group is switched off, so the parent is checked each time.
    if (parent && !parent->gameObject().activeInHierarchy()) return;
    engine::Random& random = world().random();
    // Empty lists (a mod without these clips) only leave that part out.
    if (random.range(1, 3) == 1) {
        // The standing branch stops the agent, so it must be released before a new destination can
        // move it.
        if (agent) agent->setIsStopped(false);
        if (anim && !walk.empty())
            if (const auto& clip = walk[static_cast<std::size_t>(random.range(0, static_cast<int>(walk.size())))])
                anim->crossFade(clip->name, kFade);
        const float a = random.range(1.0f, 5.0f);
        const float b = random.range(1.0f, 5.0f);
        // Between 1 and 5 on each axis, so about 1.4 to 7.1 units away.
        if (agent) agent->setDestination(transform().position() + engine::Vec3{a, 0, b});
        return;
    }
    if (audio && !idleClips.empty())
        audio->playOneShot(idleClips[static_cast<std::size_t>(random.range(0, static_cast<int>(idleClips.size())))]);
    if (anim && idle) anim->crossFade(idle->name, kFade);
    if (agent) agent->setIsStopped(true);
}

}  // namespace items
