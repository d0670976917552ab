/*
 * Drives a creature by chance: start takes the clips from the sound catalogue and sets AiTick
 * repeating, and the tick then picks between wandering, approaching the player, and standing to
 * make noise. An approach is handed over to update through moveToPlayer, which update watches
 * frame by frame until the player is close enough for the blast. The pose helpers keep the rolling
 * sound in step with the animation clip.
 */
#include "creatures/zev066.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/clip_poses.hpp"
#include "creatures/senses.hpp"
#include "devices/door_registry.hpp"
#include "devices/door_script.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "player/api/player_services.hpp"

namespace creatures {

// The name must match the string that start gives to invokeRepeating.
void ZEV066::describeMethods(engine::MethodTable& m) const { m.add("AiTick", &ZEV066::AiTick); }

void ZEV066::start() {
    if (const content::GameModSounds* catalogue = soundCatalogue(world())) {
        // The catalogue's voice list and music blast of this creature.
        ulvo = catalogue->ZEV066Eric;
        notes = catalogue->ZEV066Notes;
        karmasten = catalogue->ZEV066Beethoven;
        rolling = catalogue->ZEV066Rolling;
    }
    if (roll) roll->setClip(rolling);
    invokeRepeating("AiTick", kTickSeconds, kTickSeconds);
    if (!player) player = findPlayer(world());
}

void ZEV066::standingPose() {
    // Nothing happens if the clip is already held, so repeated calls don't restart it.
    if (!anim || holdsClip(*anim, idle)) return;
    if (roll) roll->stop();
    showClip(*anim, idle);
}

void ZEV066::rollingPose() {
    if (!anim || holdsClip(*anim, walk)) return;
    if (roll) roll->play();
    showClip(*anim, walk);
}

void ZEV066::moveTo(engine::Vec3 destination) {
    rollingPose();
    if (!agent) return;
    agent->setIsStopped(false);
    agent->setDestination(destination);
}

void ZEV066::AiTick() {
    engine::World& w = world();
    engine::Random& random = w.random();
    if (agent) agent->setIsStopped(true);
    standingPose();
    if (!player) player = findPlayer(w);
    // An approach lasts one tick at most: if the player was not reached within those 5 s, the
    // blast is off unless the approach is drawn again.
    moveToPlayer = false;
    // The upper bound is excluded, so r is 0 to 39: 0 to 19 wanders (half of the ticks), 20 to 25
    // approaches, and the rest stands. An approach drawn with no player within reach falls through
    // to standing.
    const int r = random.range(0, 40);
    const engine::Vec3 at = transform().position();
    if (r <= 19) {
        const float dx = random.range(-kWanderReach, kWanderReach);
        const float dz = random.range(-kWanderReach, kWanderReach);
        moveTo(at + engine::Vec3{dx, 0, dz});
        return;
    }
    if (r <= 25 && player && engine::distance(player->transform().position(), at) < kApproachReach) {
        moveTo(player->transform().position());
        moveToPlayer = true;
        return;
    }
    if (random.range(0, 30) <= 14) toggleDoors();
    standingPose();
    const bool voice = random.range(0, 30) <= 14;
    if (sounds) {
        sounds->setClip(randomClip(random, voice ? ulvo : notes));
        sounds->play();
    }
}

// The opened flag isn't looked at, so open and closed doors alike are used. Keyed doors and
// elevators are left out.
void ZEV066::toggleDoors() {
    const engine::Vec3 at = transform().position();
    for (devices::DoorScript* door : devices::DoorRegistry::of(world()).activeDoors())
        // A forest door would carry the player off into the forest.
        if (door->key == 0 && !door->elev && !door->zev860door &&
            engine::distance(door->transform().position(), at) < kDoorReach)
            door->UseDoor(true);
}

void ZEV066::update() {
    if (!moveToPlayer || !player) return;
    if (engine::distance(player->transform().position(), transform().position()) >= kBlastReach) return;
    engine::World& w = world();
    player::HealthService* health = playerHealth(w);
    if (health) {
        playOnHealth(w, karmasten);
        health->setNoBlurChange(true);
        engine::GameObject& holder = engine::componentOf(health)->gameObject();
        if (auto* blur = holder.getComponentInChildren<player::MotionBlurService>()) {
            blur->setBlurAmount(kBlastBlur);
            blur->setInPD(true);
        }
    }
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(w)) shake->ShakeCamera(kShakeAmount, kShakeSeconds);
    // Ends the approach, so the blast comes once; otherwise music and shake would start again
    // every frame in reach.
    moveToPlayer = false;
}

}  // namespace creatures
