// The statue's set-up, its sight tick with the wander, the blink and the capture.
#include "creatures/zev173_ai.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/senses.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "player/api/player_services.hpp"
#include "world/room_names.hpp"

namespace creatures {

// Three of the four named rooms share one text; a name outside the four gets the assumed one, so
// the result is never null.
const char* ZEV173AI::deathTextIn(const std::string& roomName) {
    namespace rooms = world::rooms;
    if (roomName == rooms::kLockroom || roomName == rooms::kClosets || roomName == rooms::kCafeteria) return kDeathTapes;
    if (roomName == rooms::kDoors) return kDeathDuct;
    return kDeathAssumed;
}

void ZEV173AI::describeMethods(engine::MethodTable& m) const {
    m.add("AiTick", &ZEV173AI::AiTick).add("StopWander", &ZEV173AI::StopWander);
}

engine::SkinnedMeshRenderer* ZEV173AI::body() const {
    return gameObject().getComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

bool ZEV173AI::seen() const { return seenByACamera(body()); }

void ZEV173AI::setMovingVolume(float volume) {
    if (audiomoving) audiomoving->setVolume(volume);
}

void ZEV173AI::start() {
    invokeRepeating("AiTick", kTickSeconds, kTickSeconds);
    if (const content::GameModSounds* sounds = soundCatalogue(world())) {
        if (audiomoving) audiomoving->setClip(sounds->StoneDragSFX);
        horrorSFX = sounds->HorrorSFX;
        RattleSFX = sounds->Zev173SFX;
        killed = sounds->NeckSnapSFX;
    }
    if (audiomoving) audiomoving->setLoop(true);
    speed = kStartSpeed;
    scale = kScale;
    transform().setLocalScale({scale, scale, scale});
    agent = gameObject().getComponent<engine::NavMeshAgent>();
    if (agent) agent->setSpeed(kChaseSpeed);
    if (audiomoving) audiomoving->play();
    findPlayerAgain();
    // The player's zoom sways the view while the statue is near.
    if (auto* zoom = player ? player->getComponent<player::ZoomService>() : nullptr) zoom->setZev173(this);
    // The sting asks for more than 60, so the first frame's dt, say 0.02, lifts this to 60.02 and
    // a first close sighting can sting at once.
    LastSeen = kStingPause;
}

void ZEV173AI::findPlayerAgain() {
    player = findPlayer(world());
    secondPoint = world().findWithTag("SecondPlayerPoint");
}

// Refreshes seePlayer twice a second. update reads it in between to decide on the chase, so the
// answer can be half a second old. The wander is left to ticks where neither ray reaches the
// player.
void ZEV173AI::AiTick() {
    bool playerInSight = false, pointInSight = false;
    const engine::Vec3 eye = transform().position() + engine::Vec3{0, kEyeHeight, 0};
    if (player) {
        playerInSight = lookFor(world(), eye, player->transform().position(), "Player") == Sight::Target;
        // Without the second point only the first ray counts.
        if (secondPoint)
            pointInSight = lookFor(world(), eye, secondPoint->transform().position(), "SecondPlayerPoint") == Sight::Target;
    }
    seePlayer = playerInSight || pointInSight;
    if (seePlayer || !canMove) return;
    engine::Random& random = world().random();
    // One draw in ten passes, so at two ticks a second a statue without sight of the player sets
    // off about once in 5 s.
    if (random.range(0, 10) != 1) return;
    if (agent) {
        agent->setSpeed(kWanderSpeed);
        agent->setIsStopped(false);
    }
    setMovingVolume(kMovingVolume);
    const float a = random.range(10.0f, 20.0f);
    const int sx = random.range(-1, 2);
    const float b = random.range(10.0f, 20.0f);
    const int sz = random.range(-1, 2);
    // The integer draw leaves out its upper bound, so each sign is -1, 0 or 1. With a = 12, sx =
    // -1 and sz = 0 the target lies 12 units towards negative x; with both signs 0 it is the
    // statue's own place.
    const engine::Vec3 target = transform().position() + engine::Vec3{a * static_cast<float>(sx), 0, b * static_cast<float>(sz)};
    faceFlat(target);
    if (agent) agent->setDestination(target);
    invoke("StopWander", kWanderSeconds);
}

void ZEV173AI::StopWander() {
    // A chase may have begun since the wander did; it then owns the agent and the sound.
    if (seePlayer) return;
    setMovingVolume(0);
    if (agent) agent->setIsStopped(true);
}

void ZEV173AI::faceFlat(engine::Vec3 target) {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 way{target.x - at.x, 0, target.z - at.z};
    // A target straight above or below leaves no flat direction to turn to, so the old rotation
    // stays.
    if (way.sqrMagnitude() > 0) transform().setRotation(engine::Quat::lookRotation(way));
}

// With the mesh off the body counts as unseen, so for 0.3 s update may chase a player in sight.
// Clearing horrorPlayed lets the next sighting react afresh.
void ZEV173AI::BlinkMoveZEV173() {
    if (!canMove) return;
    horrorPlayed = false;
    if (engine::SkinnedMeshRenderer* mesh = body()) mesh->setEnabled(false);
    startRoutine("HideForBlink", HideForBlink());
}

engine::Routine ZEV173AI::HideForBlink() {
    co_await engine::WaitForSeconds{kBlinkHide};
    if (engine::SkinnedMeshRenderer* mesh = body()) mesh->setEnabled(true);
}

// captured sends update to boxedFollow alone, and clearing canMove ends the wander and the blink.
// The agent goes off because boxedFollow writes the position itself.
void ZEV173AI::ContBox(engine::Component& soldier) {
    canMove = false;
    if (cont_box) cont_box->setActive(true);
    captured = true;
    ntf = &soldier;
    if (agent) agent->setEnabled(false);
    if (auto* capsule = gameObject().getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
    transform().setPosition(soldier.transform().position() + engine::Vec3{0, 1, 0});
}

}  // namespace creatures
