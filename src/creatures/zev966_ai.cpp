/*
 * Thinks in ticks of 0.2 s, while update does nothing but turn the body towards the player. AiTick
 * measures the distance first: from 40 units on only farTick runs, and the mood with its counters
 * stands still. Nearer, act carries out the current state until lastState runs out and a new state
 * is drawn. The counters lastState, lastEcho and cantAttack hold ticks, not seconds. A second
 * repeating call opens doors whatever the mood.
 */
#include "creatures/zev966_ai.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/clip_poses.hpp"
#include "devices/door_registry.hpp"
#include "devices/door_script.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/render/renderers.hpp"
#include "items/api/items_status.hpp"
#include "player/api/player_services.hpp"
#include "squad/api/squad_services.hpp"
#include "world/room_templates.hpp"

namespace creatures {

namespace {

bool nightVision(int head) { return head == 4 || head == 5 || head == 6; }

}  // namespace

void ZEV966AI::describeMethods(engine::MethodTable& m) const {
    m.add("AiTick", &ZEV966AI::AiTick).add("OpenNearbyDoors", &ZEV966AI::OpenNearbyDoors).add("Attack", &ZEV966AI::Attack);
}

engine::SkinnedMeshRenderer* ZEV966AI::body() const {
    return gameObject().getComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

// A creature without a mesh counts as unseen, which lets stalk scratch.
bool ZEV966AI::bodyShown() const {
    const engine::SkinnedMeshRenderer* mesh = body();
    return mesh && mesh->enabled();
}

void ZEV966AI::start() {
    engine::World& w = world();
    fadeTo(idleAnim);
    auto* items = engine::findProvider<items::ItemsStatusService>(w);
    // Sets the first look only. Without an items service the body starts hidden.
    if (engine::SkinnedMeshRenderer* mesh = body()) mesh->setEnabled(items && nightVision(items->getS1()));
    if (const content::GameModSounds* sounds = soundCatalogue(w)) {
        echo = sounds->ZEV966Echo;
        idle = sounds->ZEV966Idle;
    }
    player = findPlayer(w);
    invokeRepeating("AiTick", kTickSeconds, kTickSeconds);
    invokeRepeating("OpenNearbyDoors", kDoorsFirst, kDoorsEvery);
}

void ZEV966AI::update() {
    if (!lookAtPlayer || !player) return;
    const engine::Vec3 at = transform().position();
    const engine::Vec3 p = player->transform().position();
    // The height difference is dropped so that the body turns upright instead of tilting towards a
    // player above or below.
    const engine::Vec3 way{p.x - at.x, 0, p.z - at.z};
    // Straight above or below the player there is no heading to turn to.
    if (way.sqrMagnitude() <= 0) return;
    const engine::Quat facing = engine::Quat::lookRotation(way);
    // Turns by a share of the angle left: a 0.02 s frame covers 6 percent of it, so the turn slows
    // as it nears the player.
    transform().setRotation(engine::slerp(transform().rotation(), facing, world().time().deltaTime * kTurnRate));
}

bool ZEV966AI::HasLineOfSight() const {
    if (!player) return false;
    const engine::Vec3 eye = transform().position() + engine::Vec3{0, kChest, 0};
    return lookFor(world(), eye, player->transform().position(), "Player") == Sight::Target;
}

void ZEV966AI::fadeTo(const std::string& clip) {
    if (anim) fadeToClip(*anim, clip, kFadeSeconds, false);
}

void ZEV966AI::halt() {
    if (agent) agent->setIsStopped(true);
}

void ZEV966AI::move() {
    if (agent) agent->setIsStopped(false);
}

void ZEV966AI::say(const std::vector<engine::AudioClipPtr>& clips) {
    engine::AudioClipPtr clip = randomClip(world().random(), clips);
    if (source && clip) source->playOneShot(clip);
}

void ZEV966AI::AiTick() {
    engine::World& w = world();
    if (!player) player = findPlayer(w);
    if (!player) return;
    const float d = engine::distance(player->transform().position(), transform().position());
    if (d >= kFar) {
        farTick();
        return;
    }
    if (d < kClose) {
        met_.grant(w);
        whisper();
    }
    // The mood acts on every tick, not just when drawn. With the starting values it stands still
    // for 20 ticks, or 4 seconds, before the first draw.
    if (lastState > 0) {
        act(d);
        --lastState;
        return;
    }
    // Draws 0 to 10. Standing still has one number, echoing and idle sounds two each, wandering
    // and stalking three each.
    state = w.random().range(0, 11);
    act(d);
    lastState = duration();
}

void ZEV966AI::farTick() {
    engine::World& w = world();
    // One chance in 600 per tick comes to a jump about every 120 seconds on average.
    if (w.random().range(0, 600) != 1) return;
    const engine::Vec3 p = player->transform().position();
    std::vector<engine::Vec3> fit;
    for (squad::NTFWayPointService* marker : w.findObjectsOfType<squad::NTFWayPointService>()) {
        const engine::Vec3 m = engine::componentOf(marker)->transform().position();
        const float d = engine::distance(m, p);
        if (d > kMarkerNear && d < kMarkerFar) fit.push_back(m);
    }
    // With no marker in the ring it stays where it is until the next lucky draw.
    if (fit.empty() || !agent) return;
    agent->warp(fit[static_cast<std::size_t>(w.random().range(0, static_cast<int>(fit.size())))]);
}

// Counts lastEcho down, which happens nowhere else, so the wait passes only on ticks within 3
// units. It runs before act, so when the count reaches 0 during stalking, stalk echoes and refills
// it without showing a text.
void ZEV966AI::whisper() {
    engine::World& w = world();
    if (lastEcho > 0) {
        --lastEcho;
        return;
    }
    say(echo);
    const int line = w.random().range(0, 6);
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->ShowText(kWhispers[line]);
    // 50 to 74 ticks, or about 10 to 15 seconds spent close to the player.
    lastEcho = w.random().range(50, 75);
}

// Gives the length of the mood in ticks: 25 to 34 is 5 to 6.8 seconds. The order of the tests
// matters, since state 0 must be caught before the test for 2 and below.
int ZEV966AI::duration() {
    engine::Random& random = world().random();
    if (state == 0 || state == 3 || state == 4) return random.range(25, 35);
    if (state <= 2) return random.range(15, 20);
    if (state <= 7) return random.range(5, 10);
    return random.range(15, 20);
}

void ZEV966AI::act(float d) {
    switch (state) {
        case 0:
            lookAtPlayer = false;
            halt();
            fadeTo(idleAnim);
            return;
        case 1:
        case 2:
            halt();
            fadeTo(echoAnim);
            say(echo);
            lookAtPlayer = true;
            return;
        case 3:
        case 4:
            halt();
            fadeTo(idleAnim);
            say(idle);
            lookAtPlayer = true;
            return;
        case 5:
        case 6:
        case 7: {
            lookAtPlayer = false;
            fadeTo(walk);
            move();
            engine::Random& random = world().random();
            // Whole steps of -3 to 2 on each axis. A new goal is set on each tick of the mood, so
            // the path keeps changing.
            const int dx = random.range(-3, 3);
            const int dz = random.range(-3, 3);
            if (agent)
                agent->setDestination(transform().position() + engine::Vec3{static_cast<float>(dx), 0, static_cast<float>(dz)});
            return;
        }
        default: stalk(d); return;
    }
}

// Beyond 3 units it walks at the player; closer it turns to them and plays the attack clip,
// scratching when cantAttack allows.
void ZEV966AI::stalk(float d) {
    move();
    if (lastEcho <= 0) {
        say(echo);
        lastEcho = world().random().range(50, 75);
    }
    if (d >= kClose) {
        lookAtPlayer = false;
        fadeTo(walk);
        if (agent) agent->setDestination(player->transform().position());
        return;
    }
    lookAtPlayer = true;
    // Seen through night vision it holds back, and does not count down either.
    if (!bodyShown()) {
        if (cantAttack <= 0 && HasLineOfSight()) {
            scratch();
            // Twelve ticks count this down to 0 and the thirteenth scratches, so scratches from
            // here lie at least 2.6 seconds apart.
            cantAttack = kScratchRest;
        } else {
            // Goes on below 0 while the view is blocked, so the scratch comes on the first tick
            // with a clear view.
            --cantAttack;
        }
    }
    fadeTo(attack);
}

void ZEV966AI::scratch() {
    engine::World& w = world();
    if (const content::GameModSounds* sounds = soundCatalogue(w)) playOnHealth(w, randomClip(w.random(), sounds->Slash));
    // Straight into the wounds: it carries no death text of its own.
    if (player::HealthService* health = playerHealth(w))
        health->setInjuries(health->getInjuries() + w.random().range(kScratchLeast, kScratchMost));
}

// The clip's event comes some time after stalk chose the clip, so distance and view are tested
// again here.
void ZEV966AI::Attack() {
    if (!player) return;
    if (engine::distance(player->transform().position(), transform().position()) < kClose && HasLineOfSight()) scratch();
}

void ZEV966AI::OpenNearbyDoors() {
    const engine::Vec3 at = transform().position();
    for (devices::DoorScript* door : devices::DoorRegistry::of(world()).activeDoors()) {
        // Doors that are open, belong to an elevator or need a key are passed over.
        if (door->opened || door->elev || door->key != 0) continue;
        if (engine::distance(door->transform().position(), at) >= kDoorReach) continue;
        // Script and animation are switched on first, so that the opening is not asked of a
        // disabled door.
        door->setEnabled(true);
        if (door->anim) door->anim->setEnabled(true);
        door->Open049();
    }
}

}  // namespace creatures
