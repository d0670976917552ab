// The soldier's start-up, its patrol with the look-arounds, the doors it
// opens, and its turning.
#include "squad/ntf_ai_improved.hpp"

#include <algorithm>

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/senses.hpp"
#include "creatures/zev173_ai.hpp"
#include "devices/door_script.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "squad/ntf_way_point.hpp"

namespace squad {

// Runs the soldier on timers: start() caches its handles and schedules four repeating calls by the
// names registered here, so each name must match in both places. PatrolTick chooses between
// looking around, attending to the statue and walking to a marker, and leaves its choice in
// waypoint, rotatingTimes and toLook. update() only turns the body, frame by frame, from what the
// ticks left behind. ForgetTarget clears the sighting, which hands the turning back to any
// look-around.
void NTFAI_improved::describeMethods(engine::MethodTable& m) const {
    m.add("PatrolTick", &NTFAI_improved::PatrolTick)
        .add("PlayerDetect", &NTFAI_improved::PlayerDetect)
        .add("OpenNearbyDoors", &NTFAI_improved::OpenNearbyDoors)
        .add("ForgetTarget", &NTFAI_improved::ForgetTarget);
}

// What a save keeps of a soldier, besides whether it is awake.
void NTFAI_improved::describeFields(engine::FieldTable& f) const {
    f.add("number", &NTFAI_improved::number)
        .add("zev173Detected", &NTFAI_improved::zev173Detected)
        .add("zev173OnMe", &NTFAI_improved::zev173OnMe)
        .add("zev173Captured", &NTFAI_improved::zev173Captured);
}

void NTFAI_improved::start() {
    // Handles and clips must be filled before the first tick uses them. Three of the calls begin
    // after 1 s; ForgetTarget first runs after a full 10 s.
    InitAi();
    invokeRepeating("PatrolTick", kFirstTick, kPatrolSeconds);
    invokeRepeating("PlayerDetect", kFirstTick, kDetectSeconds);
    invokeRepeating("OpenNearbyDoors", kFirstTick, kDoorSeconds);
    invokeRepeating("ForgetTarget", kForgetSeconds, kForgetSeconds);
    // A body already on the object keeps its own settings. An added one is kinematic and free of
    // gravity, so forces do not move it against the agent.
    if (!gameObject().getComponent<engine::Rigidbody>()) {
        auto& body = gameObject().addComponent<engine::Rigidbody>();
        body.setIsKinematic(true);
        body.setUseGravity(false);
        body.setFreezeRotation(true);
    }
}

void NTFAI_improved::InitAi() {
    engine::World& w = world();
    anim = gameObject().getComponent<engine::Animation>();
    // With no catalogue the clips stay as they were and the rest of the setup still runs.
    if (const content::GameModSounds* sounds = creatures::soundCatalogue(w)) {
        ZEV173DetectedClip = sounds->mtfZEV173SpottedSFX;
        ZEV173CapturedClip = sounds->mtfZEV173BoxSFX;
        Blink = sounds->mtfBlinkingSFX;
        siren = sounds->LockRoomSiren;
        shootClip = sounds->GunshotSFX;
        targetTerminated = sounds->mtfTargetTerminatedSFX;
    }
    ntf.clear();
    for (NTFAI_improved* soldier : w.findObjectsOfType<NTFAI_improved>()) ntf.emplace_back(soldier);
    cam = gameObject().getComponentInChildren<engine::Camera>(true);
    agent = gameObject().getComponent<engine::NavMeshAgent>();
    // The integer range leaves out its upper bound, hence the + 1: kHighestRandom itself can be
    // drawn.
    myRandom = w.random().range(1, kHighestRandom + 1);
    player = creatures::findPlayer(w);
    secondPoint = w.findWithTag("SecondPlayerPoint");
    auto* found = w.findObjectOfType<creatures::ZEV173AI>();
    zev173 = found ? &found->gameObject() : nullptr;
}

creatures::ZEV173AI* NTFAI_improved::statue() const {
    return zev173 ? zev173->getComponent<creatures::ZEV173AI>() : nullptr;
}

engine::Vec3 NTFAI_improved::eye() const { return transform().position() + engine::Vec3{0, kEyeHeight, 0}; }

// Straight-line distance, not the length of the walk, so the nearest marker may still be a long
// way round.
float NTFAI_improved::DistanceToMarker(const NTFWayPoint& marker) const {
    return engine::distance(transform().position(), marker.transform().position());
}

void NTFAI_improved::crossFade(const std::string& clip) {
    if (!anim || currentClip_ == clip) return;
    // The name is kept only when the fade was accepted, so a refused one is tried again at the
    // next call. Remembering it also stops each tick from restarting a clip that already plays.
    if (anim->crossFade(clip, kFade)) currentClip_ = clip;
}

void NTFAI_improved::halt() {
    if (!agent) return;
    agent->setIsStopped(true);
    agent->halt();
}

void NTFAI_improved::resume() {
    if (agent) agent->setIsStopped(false);
}

void NTFAI_improved::PatrolTick() {
    engine::Random& random = world().random();
    // A look-around outranks all else in the tick. Set to 1 on reaching a marker, the count gives
    // four looks, on the ticks 2, 4, 6 and 8 s later; at 10 s it stands at 5, above kLookTicks,
    // and the agent is released. The next marker is chosen at 12 s.
    if (rotatingTimes != 0) {
        if (rotatingTimes > kLookTicks) {
            resume();
            rotatingTimes = 0;
            return;
        }
        crossFade(idle);
        halt();
        const int a = random.range(5, 10);
        const int s = random.range(-1, 2);
        const int b = random.range(5, 10);
        const int t = random.range(-1, 2);
        // Signs are -1, 0 or 1 and sizes 5 to 9: s = -1, a = 7, t = 0 gives {-7, 0, 0}, a look
        // along negative x. Two zero signs give the zero direction, which turnTowards accepts.
        toLook = {static_cast<float>(s * a), 0, static_cast<float>(t * b)};
        ++rotatingTimes;
        return;
    }
    // Returning early keeps the patrol from choosing a marker over the statue as the target.
    if (zev173Detected) {
        // The walk up to the statue was ordered when the approach began.
        if (waypoint && engine::distance(transform().position(), waypoint->transform().position()) < kCountdownReach)
            CaptureCountdown(random.range(kCountdownShortest, kCountdownLongest));
        return;
    }
    // One tick in ten starts a look-around on the way. This tick still walks on; the soldier halts
    // at the next one.
    if (random.range(0, kLookOdds) == 1) rotatingTimes = 1;
    if (waypoint && engine::distance(transform().position(), waypoint->transform().position()) <= kMarkerReached) {
        // Reached the player's last place after a chase there is no marker to bar.
        if (auto* marker = waypoint->getComponent<NTFWayPoint>()) marker->Stop();
        rotatingTimes = 1;
        waypoint = nullptr;
        return;
    }
    if (!waypoint) chooseMarker();
    MoveToWaypoint();
}

void NTFAI_improved::chooseMarker() {
    waypoints.clear();
    // Markers of rooms the culling has switched off count as well.
    for (NTFWayPoint* marker : world().findObjectsOfType<NTFWayPoint>(true))
        if (!marker->stop && !marker->elevator) waypoints.emplace_back(marker);
    const NTFWayPoint* nearest = nullptr;
    // On a tie the marker found first wins. With none free, waypoint stays null and the search is
    // repeated at the next tick.
    for (const auto& marker : waypoints)
        if (!nearest || DistanceToMarker(*marker) < DistanceToMarker(*nearest)) nearest = marker.get();
    if (nearest) waypoint = &nearest->gameObject();
}

void NTFAI_improved::MoveToWaypoint() {
    if (!waypoint) return;
    crossFade(walk);
    const engine::Vec3 to = waypoint->transform().position();
    // The destination is given again at every walking tick, so a target that moves is followed.
    // One at 300 or farther is dropped, and the next walking tick chooses afresh.
    if (engine::distance(transform().position(), to) < kTargetDropped) {
        if (agent) agent->setDestination(to);
        return;
    }
    std::erase_if(waypoints, [&](const auto& marker) { return !marker || &marker->gameObject() == waypoint.get(); });
    waypoint = nullptr;
}

// Keys, locks and the door's state are not looked at: a door near a soldier
// opens again every 4 s and its 7 s start anew.
void NTFAI_improved::OpenNearbyDoors() {
    for (devices::DoorScript* door : world().findObjectsOfType<devices::DoorScript>(true)) {
        if (door->zev860door || engine::distance(door->transform().position(), transform().position()) >= kDoorReach) continue;
        // The door and its animation may be switched off, so both are enabled before the door is
        // told to open.
        door->setEnabled(true);
        if (door->anim) door->anim->setEnabled(true);
        door->siren = siren;
        door->OpenNTF();
    }
}

// An engagement ends every 10 s. It ends for good: the soldier may shoot again
// at the next sighting, and it walks on meanwhile.
void NTFAI_improved::ForgetTarget() {
    playerDetected = false;
    shooting = false;
    showFlash(false);
    resume();
}

void NTFAI_improved::update() {
    const float dt = world().time().deltaTime;
    if (playerDetected && player) {
        // The height difference is dropped so that the soldier stays upright when the player is
        // above or below. A detected player takes precedence over a look-around.
        const engine::Vec3 to = player->transform().position() - transform().position();
        turnTowards({to.x, 0, to.z}, kFaceRate, dt);
    } else if (rotatingTimes >= 1) {
        turnTowards(toLook, kLookRate, dt);
    }
}

// A zero direction is the unturned orientation.
void NTFAI_improved::turnTowards(engine::Vec3 direction, float rate, float dt) {
    const engine::Quat wanted =
        direction.sqrMagnitude() > 0 ? engine::Quat::lookRotation(direction) : engine::Quat::identity();
    // Each frame covers a share of the angle still left, so the turn slows towards its end: at
    // rate 3 and 0.02 s that is 6 %. The cap at 1 makes a long frame land on the target instead of
    // passing it.
    transform().setRotation(engine::slerp(transform().rotation(), wanted, std::min(1.0f, dt * rate)));
}

}  // namespace squad
