/*
 * Loops a random music clip at a guard's post and opens fire on a player who enters without the
 * escort close by. The trigger stores the player as target and schedules ShootPlayer by name; each
 * shot then schedules the next, while update() keeps the model turned to the target. The chain
 * ends when livingTarget() finds nobody left to hit.
 */
#include "story/intro/guard_detect.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "player/api/player_services.hpp"
#include "story/facing.hpp"
#include "story/intro/gunfire.hpp"
#include "story/intro/intro_guard.hpp"

namespace story {

void GuardDetect::start() {
    const content::GameModSounds* sounds = devices::activeSounds(world());
    if (!source || !sounds || sounds->GuardMusic.empty()) return;
    const auto& music = sounds->GuardMusic;
    source->setLoop(true);
    source->setClip(music[static_cast<std::size_t>(world().random().range(0, static_cast<int>(music.size())))]);
    source->play();
}

void GuardDetect::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& player = other.gameObject();
    if (!player.compareTag("Player")) return;
    // The escort covers the player only while it is leading the route: at 20 units the post holds
    // its fire, at 21 it does not.
    if (guard && guard->gotowaypoints &&
        engine::distance(player.transform().position(), guard->transform().position()) <= kEscortReach)
        return;
    if (const content::GameModSounds* sounds = devices::activeSounds(world())) gunshot = sounds->GunshotSFX;
    guardAnimation = gameObject().getComponentInChildren<engine::Animation>();
    target = &player;
    // A guard already firing keeps its one chain.
    if (!guardAnimation || !shoot || guardAnimation->clip == shoot) return;
    if (source)
        if (const content::GameModSounds* sounds = devices::activeSounds(world()); sounds && sounds->GuardPlayerEscape)
            source->playOneShot(sounds->GuardPlayerEscape);
    guardAnimation->addClip(shoot);
    guardAnimation->crossFade(shoot->name, kAim);
    // The first shot waits as long as the cross-fade, so the aim is complete when it sounds.
    invoke("ShootPlayer", kAim);
    // The check above reads this on the next entry; without it each entry would start another
    // chain.
    guardAnimation->clip = shoot;
}

void GuardDetect::update() {
    if (target && guardAnimation)
        turnTowardLevel(guardAnimation->transform(), target->transform().position(), world().time().deltaTime);
}

void GuardDetect::ShootPlayer() {
    engine::World& w = world();
    player::HealthService* health = livingTarget(w);
    if (!health) return;
    shootPlayerOnce(w, *health, source.get(), gunshot, kShotDamage);
    invoke("ShootPlayer", kShotEvery);
}

void GuardDetect::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("ShootPlayer", &GuardDetect::ShootPlayer);
}

}  // namespace story
