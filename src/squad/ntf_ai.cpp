/*
 * Drives the soldier from two sides: repeating timers choose and walk patrol points, while a look
 * in every frame starts the shooting or the hunt for the statue. All of them steer through
 * current, which GoToWaypoint passes to the navigation agent. The checking flag marks a walk under
 * way and makes Check return at once, so code that wants a fresh choice clears it first. Soldiers
 * also write directly into each other's fields through ntf, the list InitSoldier gathers.
 */
#include "squad/ntf_ai.hpp"

#include "creatures/api/creature_services.hpp"
#include "creatures/senses.hpp"
#include "devices/door_script.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "world/triggers/time_disabler.hpp"

namespace squad {

namespace {

using creatures::Sight;

constexpr const char* kRelocationPoint = "ZEV173Teleport";

}  // namespace

// These strings are the ones start and InitSoldier pass to invoke and invokeRepeating, so a
// renamed method must be changed in both places.
void NTFAI::describeMethods(engine::MethodTable& m) const {
    m.add("InitSoldier", &NTFAI::InitSoldier)
        .add("Check", &NTFAI::Check)
        .add("Restart", &NTFAI::Restart)
        .add("PointTick", &NTFAI::PointTick)
        .add("SirenOpenDoors", &NTFAI::SirenOpenDoors);
}

engine::NavMeshAgent* NTFAI::agent() const { return gameObject().getComponent<engine::NavMeshAgent>(); }
engine::Vec3 NTFAI::eye() const { return transform().position() + engine::Vec3{0, kEyeHeight, 0}; }
float NTFAI::distanceTo(const engine::GameObject& o) const {
    return engine::distance(transform().position(), o.transform().position());
}

void NTFAI::start() { invoke("InitSoldier", kSetUpDelay); }

// Runs after a delay and takes in the soldiers that exist by then, this one included; loops over
// ntf that mean the others must skip it. The first Restart comes before the delayed Check, which
// then does nothing if a walk is already under way.
void NTFAI::InitSoldier() {
    engine::World& w = world();
    ntf.clear();
    for (NTFAI* soldier : w.findObjectsOfType<NTFAI>()) ntf.emplace_back(soldier);
    ZEV173 = w.findWithTag("zev173");
    Player = creatures::findPlayer(w);
    invokeRepeating("Restart", kFirstTick, kRestartSeconds);
    invokeRepeating("PointTick", kFirstTick, kPointSeconds);
    invokeRepeating("SirenOpenDoors", kFirstTick, kDoorSeconds);
    invoke("Check", kFirstCheck);
}

// Without a current point, Check cannot retire one as reached and goes straight to choosing the
// nearest.
void NTFAI::Restart() {
    checking = false;
    current = nullptr;
    Check();
}

void NTFAI::GoToWaypoint() {
    if (!current) return;
    if (engine::NavMeshAgent* a = agent()) a->setDestination(current->transform().position());
}

void NTFAI::Check() {
    if (checking) return;
    engine::World& w = world();
    waypoints.clear();
    for (engine::GameObject* point : w.findGameObjectsWithTag(kRelocationPoint)) waypoints.emplace_back(point);
    // Points taken out of use lose their tag for a time, so the search can come up short in normal
    // play. The soldier then keeps its present destination and tries again on a later tick.
    if (waypoints.size() < 2) {
        checking = false;
        return;
    }
    if (current && current->compareTag(kRelocationPoint) && distanceTo(*current) < kReached) {
        // Out of use for 30 s, for the statue as well.
        auto* disabler = current->getComponent<world::TimeDisabler>();
        if (!disabler) disabler = &current->addComponent<world::TimeDisabler>();
        disabler->StartTimer();
        current = nullptr;
    }
    // Gathered before the point reached lost its tag, so it may be chosen again.
    engine::GameObject* nearest = nullptr;
    // Nearest in a straight line, not by walking distance. On a tie the earlier point stays.
    for (const auto& point : waypoints)
        if (point && (!nearest || distanceTo(*point) < distanceTo(*nearest))) nearest = point.get();
    current = nearest;
    if (current) engine::logDebug("Older soldier's next point: " + current->name());
    engine::Random& random = w.random();
    for (const auto& soldier : ntf) {
        if (!soldier) continue;
        // Draws run from 0 to 9 and 6 to 9 pass, so a soldier within 5 units is given the same
        // point 4 times in 10. The draw is made before the distance is tested, so every living
        // soldier uses up one random number.
        const int draw = random.range(0, kShareOdds);
        if (draw >= kShareFrom && soldier->distanceTo(gameObject()) < kShareReach) {
            soldier->current = current;
            soldier->GoToWaypoint();
        }
    }
    // Already standing at the chosen point: checking stays clear, so the next PointTick can run
    // the choice again.
    if (current && distanceTo(*current) < kReached) return;
    GoToWaypoint();
    checking = true;
}

void NTFAI::PointTick() {
    if (!current) return;
    const float d = distanceTo(*current);
    if (d > kReached) {
        // Walking again follows a target that moves, the statue.
        GoToWaypoint();
    } else if (d < kReached) {
        // Check would return at once with the flag still set, and the reached point would never be
        // retired.
        checking = false;
        Check();
    }
}

void NTFAI::SirenOpenDoors() {
    for (devices::DoorScript* door : world().findObjectsOfType<devices::DoorScript>()) {
        if (engine::distance(door->transform().position(), transform().position()) >= kDoorReach) continue;
        door->siren = siren;
        door->OpenNTF();
    }
}

// The statue takes precedence: while it is seen and not yet captured, the frame ends before the
// player is looked for. A blocked or already captured statue lets the look go on to the player.
void NTFAI::update() {
    engine::World& w = world();
    if (!ZEV173) ZEV173 = w.findWithTag("zev173");
    if (!Player) Player = creatures::findPlayer(w);
    carry(w.time().deltaTime);
    answerSighting();
    if (ZEV173) {
        const Sight sight = creatures::lookFor(w, eye(), ZEV173->transform().position() + engine::Vec3{0, kStatueMiddle, 0},
                                               ZEV173->tag());
        if (sight == Sight::Nothing) return;
        if (sight == Sight::Target && ZEV173->name() != kCapturedName) {
            rayDetect = true;
            ZEV173Detected = true;
            hadSight_ = true;
            return;
        }
    }
    if (!Player) return;
    const Sight sight = creatures::lookFor(w, eye(), Player->transform().position(), "Player");
    if (sight == Sight::Nothing) return;
    if (sight == Sight::Blocked) {
        if (hadSight_) sightLost();
        hadSight_ = false;
        return;
    }
    hadSight_ = true;
    seePlayer();
}

void NTFAI::carry(float dt) {
    if (!ZEV173OnMe || !ZEV173) return;
    engine::Transform& statue = ZEV173->transform();
    const engine::Vec3 at = transform().position();
    // Compares squares to avoid a root: the statue stays put until it is more than 2 units away (4
    // squared), then is drawn towards a spot 1.5 above the soldier's position.
    if ((statue.position() - at).sqrMagnitude() <= kCarryFrom * kCarryFrom) return;
    statue.setPosition(engine::moveTowards(statue.position(), at + engine::Vec3{0, kCarryHeight, 0}, kCarrySpeed * dt));
    const engine::Vec3 way{at.x - statue.position().x, 0, at.z - statue.position().z};
    // A statue directly above or below gives a zero direction, which has no heading, so its
    // rotation is left alone.
    if (way.sqrMagnitude() > 0) statue.setRotation(engine::Quat::lookRotation(way));
}

// Called before the look in update, so a sighting is answered one frame later. Setting moveto173
// on the whole squad keeps a second soldier's sighting from starting another capture attempt; only
// the one that answers runs the routine.
void NTFAI::answerSighting() {
    if (!rayDetect || PlayerDetected || !ZEV173Detected || moveto173 || ZEV173Captured || !ZEV173) return;
    if (voiceSource) voiceSource->playOneShot(ZEV173DetectedClip);
    for (const auto& soldier : ntf) {
        if (!soldier || soldier.get() == this) continue;
        soldier->moveto173 = true;
        soldier->current = ZEV173;
        soldier->GoToWaypoint();
    }
    current = ZEV173;
    GoToWaypoint();
    startRoutine(captureAttempt());
    rayDetect = false;
    moveto173 = true;
}

// Undoes what seePlayer did: the agent may walk again and the camera goes off. Clearing
// PlayerDetected also ends shootLoop, which tests it after its next wait.
void NTFAI::sightLost() {
    if (engine::NavMeshAgent* a = agent()) a->setIsStopped(false);
    if (cam) cam->setEnabled(false);
    current = nullptr;
    PlayerDetected = false;
    checking = false;
    Check();
}

void NTFAI::seePlayer() {
    if (distanceTo(*Player) > kSightReach) return;
    if (cam) cam->setEnabled(true);
    engine::Bounds box;
    auto* body = Player->getComponentInChildren<engine::MeshRenderer>();
    // The order matters: worldBounds must fill the box before seesBounds uses it. PlayerDetected
    // comes first so that one engagement starts a single shootLoop.
    if (PlayerDetected || !cam || !body || !body->worldBounds(box) || !cam->seesBounds(box)) return;
    checking = false;
    const engine::Vec3 to = Player->transform().position() - transform().position();
    if (engine::Vec3{to.x, 0, to.z}.sqrMagnitude() > 0) transform().setRotation(engine::Quat::lookRotation({to.x, 0, to.z}));
    if (engine::NavMeshAgent* a = agent()) {
        a->setIsStopped(true);
        a->halt();
    }
    PlayerDetected = true;
    startRoutine(shootLoop());
}

// Its shots make their sound and hurt nobody.
engine::Routine NTFAI::shootLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{kShotSeconds};
        if (!PlayerDetected || !Player) co_return;
        if (shootSource) {
            shootSource->stop();
            shootSource->play();
        }
        if (creatures::lookFor(world(), eye(), Player->transform().position(), "Player") == Sight::Target) {
            // The distance is cut to a whole number and then halved: 9.6 units gives 9, then 4, so
            // the draw is 0 to 3 and hits one time in four. It decides only whether the log line
            // is written.
            const int m = static_cast<int>(distanceTo(*Player)) / 2;
            if (world().random().range(0, m) == 0) engine::logDebug("Shooted");
        }
        if (distanceTo(*Player) > kSightReach) {
            Restart();
            PlayerDetected = false;
            co_return;
        }
    }
}

engine::Routine NTFAI::captureAttempt() {
    for (;;) {
        co_await engine::WaitForSeconds{world().random().range(kAttemptShortest, kAttemptLongest)};
        // One value in 15 succeeds. With waits averaging 3 s, a capture takes about 45 s on
        // average.
        if (world().random().range(0, kCaptureOdds) == kCaptureDraw) {
            capture();
            co_return;
        }
        if (voiceSource) voiceSource->playOneShot(Blink);
    }
}

// Marks the whole squad and renames the statue before anyone chooses a new point, so no soldier
// goes on treating it as a target. Only this soldier gets ZEV173OnMe, which makes it the sole
// carrier.
void NTFAI::capture() {
    if (voiceSource) voiceSource->playOneShot(ZEV173CapturedClip);
    ZEV173OnMe = true;
    ZEV173Captured = true;
    for (const auto& soldier : ntf)
        if (soldier && soldier.get() != this) soldier->ZEV173Captured = true;
    if (ZEV173) {
        ZEV173->setName(kCapturedName);
        // Carried, it must not walk, kill or warp on its own: it is held still
        // as a boxed statue is.
        if (auto* statue = ZEV173->getComponent<creatures::ZEV173AIService>()) statue->setCanMove(false);
        if (auto* statueAgent = ZEV173->getComponent<engine::NavMeshAgent>()) statueAgent->setEnabled(false);
    }
    current = nullptr;
    for (const auto& soldier : ntf) {
        if (!soldier || soldier.get() == this) continue;
        soldier->moveto173 = false;
        soldier->current = nullptr;
        // Cleared before the call, or Check would return early and leave the soldier without a
        // destination.
        soldier->checking = false;
        soldier->Check();
    }
    rayDetect = false;
    ZEV173Detected = false;
    checking = false;
    Check();
}

}  // namespace squad
