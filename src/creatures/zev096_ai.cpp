/*
 * Runs a creature through calm, panic and chase, held in angeredBool and runBool. AiTick works
 * twice a second: calmStep wanders and tests whether the face is seen, trigger begins the panic
 * and schedules Run, and Run sets the flag that lets chaseStep work. Loaded flags go through
 * ChangeState, which keeps them until start has set up the clips and the repeating tick.
 */
#include "creatures/zev096_ai.hpp"

#include "engine/core/fields.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/door_registry.hpp"
#include "devices/door_script.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/render/renderers.hpp"
#include "player/api/player_services.hpp"
#include "squad/api/squad_services.hpp"

namespace creatures {

using content::LoadFiles;

// Both names are used as strings, AiTick by invokeRepeating in start and Run by invoke in trigger,
// so they must stay the same there.
void ZEV096AI::describeMethods(engine::MethodTable& m) const {
    m.add("AiTick", &ZEV096AI::AiTick).add("Run", &ZEV096AI::Run);
}

void ZEV096AI::crossFade(const std::string& clip, float seconds) {
    if (animation) animation->crossFade(clip, seconds);
}

// The sound comes from the audio source on the object that holds the player's health. Without a
// health service or a source there it is silently dropped.
void ZEV096AI::playOnPlayer(const engine::AudioClipPtr& clip) {
    auto* health = playerHealth(world());
    auto* source = health ? engine::componentOf(health)->gameObject().getComponent<engine::AudioSource>() : nullptr;
    if (source) source->playOneShot(clip);
}

void ZEV096AI::start() {
    if (const content::GameModSounds* sounds = soundCatalogue(world())) {
        music = LoadFiles::GetClip(sounds->Music, "096.");
        angered = LoadFiles::GetClip(sounds->Music, "096Angered");
        chase = LoadFiles::GetClip(sounds->Music, "096Chase");
        triggered = LoadFiles::GetClip(sounds->ZEV096, "Triggered");
        scream = LoadFiles::GetClip(sounds->ZEV096, "Scream");
    }
    if (agent) agent->setSpeed(kCalmSpeed);
    crossFade(idle, 2);
    if (main) {
        main->setLoop(true);
        main->setClip(music);
        main->play();
    }
    invokeRepeating("AiTick", kTickSeconds, kTickSeconds);
    // A loader that came first would otherwise see its flags undone by the lines above.
    applyState(restoreAngered_, restoreRunning_);
}

void ZEV096AI::trigger() {
    crossFade(panic, 3);
    playOnPlayer(triggered);
    if (main) {
        main->setClip(angered);
        main->play();
    }
    invoke("Run", kRunDelay);
    // Stops calmStep from the next tick on, so the face test can't start a second panic while Run
    // is pending.
    angeredBool = true;
}

void ZEV096AI::Run() {
    crossFade(run, 1);
    if (main) {
        main->setClip(scream);
        main->play();
    }
    if (chaseSource) {
        chaseSource->setLoop(true);
        chaseSource->setClip(chase);
        chaseSource->play();
    }
    runBool = true;
}

void ZEV096AI::ChangeState(bool isAngered, bool isRunning) {
    if (started()) {
        applyState(isAngered, isRunning);
        return;
    }
    // The flags are merged, not assigned, because restoreAngered and restoreRunning each pass
    // false for the other flag. After restoreAngered(true) and then restoreRunning(false), the
    // panic is still remembered.
    restoreAngered_ = restoreAngered_ || isAngered;
    restoreRunning_ = restoreRunning_ || isRunning;
}

void ZEV096AI::applyState(bool isAngered, bool isRunning) {
    // Running is tested first, so a saved chase skips the panic and its delay. Two false flags
    // change nothing.
    if (isRunning) {
        Run();
    } else if (isAngered) {
        trigger();
    }
}

// The distance is not tested here; calmStep asks only within kSeeReach.
bool ZEV096AI::faceSeen() const {
    if (!player || !rayCastObject) return false;
    engine::World& w = world();
    if (lookFor(w, rayCastObject->transform().position(), player->transform().position(), "Player") != Sight::Target)
        return false;
    return seenByACamera(rayCastObject->getComponent<engine::Renderer>());
}

void ZEV096AI::AiTick() {
    if (!player) player = findPlayer(world());
    if (!player) return;
    // While angeredBool is set and runBool is not, the tick does neither step: that is the panic,
    // which ends when Run is invoked.
    if (!angeredBool) calmStep();
    if (runBool) chaseStep();
}

void ZEV096AI::calmStep() {
    const float d = engine::distance(transform().position(), player->transform().position());
    if (d < kSeeReach) {
        // The clip is compared first, as setting it on every tick would start the music over twice
        // a second.
        if (main && main->clip() != music) {
            main->setClip(music);
            main->play();
        }
        // Granted for coming within reach, before the face test, so the player need not have seen
        // the face.
        met_.grant(world());
        if (faceSeen()) {
            trigger();
            // Going on to wander could fade the walk or idle clip over the panic.
            return;
        }
    }
    wander(d);
}

void ZEV096AI::wander(float distanceToPlayer) {
    engine::Random& random = world().random();
    // Draws 0 to 14: 0 to 4 walks, 5 stands still and may relocate, and 6 to 14 lets the creature
    // carry on as it was.
    const int r = random.range(0, 15);
    if (r <= 4) {
        crossFade(walk, 1);
        const int dx = random.range(-5, 5);
        const int dz = random.range(-5, 5);
        if (agent) {
            agent->setSpeed(kCalmSpeed);
            agent->setDestination(transform().position() + engine::Vec3{static_cast<float>(dx), 0, static_cast<float>(dz)});
        }
    } else if (r == 5) {
        const engine::Vec3 at = transform().position();
        if (distanceToPlayer > kRelocateFrom) {
            const engine::Vec3 from = player->transform().position();
            std::vector<engine::Vec3> fit;
            for (squad::NTFWayPointService* marker : world().findObjectsOfType<squad::NTFWayPointService>()) {
                const engine::Vec3 p = engine::componentOf(marker)->transform().position();
                const float d = engine::distance(p, from);
                // The distance is taken from the player but the height from the creature, which
                // keeps it near its own level. A marker 30 from the player and 4 above the
                // creature fits; one 30 away and 12 above does not.
                if (d > kMarkerNear && d < kMarkerFar && std::abs(p.y - at.y) < kMarkerHeight) fit.push_back(p);
            }
            // The integer range leaves out its upper bound, so size() gives a valid index. With no
            // fitting marker the creature stays where it is.
            if (!fit.empty() && agent) agent->warp(fit[static_cast<std::size_t>(random.range(0, static_cast<int>(fit.size())))]);
        }
        crossFade(idle, 1);
        // Speed 0 holds it in place; the next walk sets the calm speed again.
        if (agent) agent->setSpeed(0);
    }
}

void ZEV096AI::chaseStep() {
    engine::World& w = world();
    const engine::Vec3 target = player->transform().position();
    if (agent) {
        agent->setSpeed(kChaseSpeed);
        agent->setAcceleration(kChaseAcceleration);
        agent->setAngularSpeed(kChaseTurn);
        // The player moves on, so the destination is renewed on each tick.
        agent->setDestination(target);
    }
    const engine::Vec3 at = transform().position();
    for (devices::DoorScript* door : devices::DoorRegistry::of(w).activeDoors())
        // A forest door would carry the player into the forest.
        if (!door->zev860door && !door->opened && engine::distance(door->transform().position(), at) < kDoorReach)
            door->UseDoor(true);
    player::HealthService* health = playerHealth(w);
    // The blood loss test keeps the kill from being repeated on later ticks: at 3.9 units a player
    // with 60 is killed, one already at 100 is left alone.
    if (!health || engine::distance(at, target) >= kKillReach || health->getBloodloss() >= kDeadAt || health->getGodmode())
        return;
    crossFade(jump, 1);
    if (const content::GameModSounds* sounds = soundCatalogue(w)) playOnPlayer(LoadFiles::GetClip(sounds->DamageSFX, "Damage5"));
    health->ChangeHealth(kKillAmount, kDeathText);
}

}  // namespace creatures

namespace creatures {

// Loading goes through the restore methods, because setting the bare flags would start neither the
// sounds nor the delayed Run.
void ZEV096AI::describeFields(engine::FieldTable& f) const {
    f.add("angeredBool", &ZEV096AI::getAngered, &ZEV096AI::restoreAngered);
    f.add("runBool", &ZEV096AI::getRunning, &ZEV096AI::restoreRunning);
}

}  // namespace creatures
