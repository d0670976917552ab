// What the soldier sees and what it does about it: the player, whom it shoots,
// and the statue, which it freezes, walks up to and boxes with the squad.
#include "creatures/senses.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "player/api/player_services.hpp"
#include "squad/ntf_ai_improved.hpp"

namespace squad {

namespace {

using creatures::Sight;

constexpr const char* kShootLoop = "SquadShootLoop";

}  // namespace

void NTFAI_improved::switchEye(bool on) {
    if (cam) cam->setEnabled(on);
}

void NTFAI_improved::showFlash(bool on) {
    if (flash) flash->setActive(on);
}

// The eye's view volume against the renderer's bounds, whether or not the eye is on.
bool NTFAI_improved::inView(const engine::Renderer* renderer) const {
    // worldBounds has to succeed before the box means anything, so it stands ahead of seesBounds.
    // A missing camera or renderer counts as not in view.
    engine::Bounds box;
    return cam && renderer && renderer->worldBounds(box) && cam->seesBounds(box);
}

void NTFAI_improved::PlayerDetect() {
    lookForPlayer();
    lookForStatue();
}

// Only a blocked line of sight ends the engagement here. Being out of reach, or a look that finds
// nothing, returns with the flags unchanged.
void NTFAI_improved::lookForPlayer() {
    if (!player || engine::distance(player->transform().position(), transform().position()) > kSightReach) return;
    const Sight sight = creatures::lookFor(world(), eye(), player->transform().position(), "Player");
    if (sight == Sight::Nothing) return;
    if (sight == Sight::Blocked) {
        resume();
        switchEye(false);
        // No routine is stopped here: a shot still pending finds both flags clear, hurts nobody
        // and ends the chain itself.
        shooting = false;
        playerDetected = false;
        return;
    }
    switchEye(true);
    if (playerDetected || !inView(player->getComponentInChildren<engine::MeshRenderer>())) return;
    halt();
    playerDetected = true;
    if (!shooting) {
        SquadShootLoop();
        // Setting this after the start is early enough, because the routine waits kShotSeconds
        // before shot reads it.
        shooting = true;
    }
}

void NTFAI_improved::lookForStatue() {
    if (!zev173 || zev173Captured ||
        engine::distance(zev173->transform().position(), transform().position()) > kSightReach)
        return;
    const Sight sight = creatures::lookFor(world(), eye(), zev173->transform().position() + engine::Vec3{0, kStatueMiddle, 0},
                                           zev173->tag());
    if (sight == Sight::Nothing) return;
    if (sight == Sight::Blocked) {
        resume();
        switchEye(false);
        zev173Detected = false;
        return;
    }
    switchEye(true);
    creatures::ZEV173AI* found = statue();
    // zev173Detected lets the claim and the draw of warnings happen once per sighting rather than
    // in every frame the statue is visible.
    if (zev173Detected || !found || !inView(found->body())) return;
    zev173OnMe = true;
    // Frozen for good: no step of the squad lets it move again.
    found->canMove = false;
    GoToZEV173();
}

void NTFAI_improved::GoToZEV173() {
    // The upper bound is exclusive, so the 1 is added to make kMostWarnings itself possible.
    needTimes = world().random().range(kFewestWarnings, kMostWarnings + 1);
    times = 0;
    if (agent) agent->setStoppingDistance(kApproachStop);
    zev173Detected = true;
    waypoint = zev173;
    MoveToWaypoint();
}

void NTFAI_improved::CaptureCountdown(float delay) { startRoutine(countdown(delay)); }

// Several may be pending at once, all counting into the same warnings.
engine::Routine NTFAI_improved::countdown(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Each expiry either warns and starts the next wait or captures. With needTimes at 3 and the
    // statue still detected, a single chain warns at times 0, 1 and 2, and its fourth expiry
    // captures.
    if (zev173Detected && times < needTimes) {
        if (voiceSource) voiceSource->playOneShot(Blink);
        ++times;
        CaptureCountdown(world().random().range(kCountdownShortest, kCountdownLongest));
        co_return;
    }
    capture();
}

// The countdown's owner keeps its claim over a squad-mate of a smaller draw.
void NTFAI_improved::capture() {
    for (const auto& soldier : ntf) {
        if (!soldier) continue;
        // The claim is dropped before the call below, so that soldier takes the unclaimed path and
        // does not box the statue. With draws of 7 here and 4 there the other loses its claim;
        // with 9 there it keeps it.
        if (soldier->zev173OnMe && soldier.get() != this && soldier->myRandom < myRandom) soldier->zev173OnMe = false;
        soldier->ZEV173Captured();
    }
    ZEV173Captured();
}

void NTFAI_improved::ZEV173Captured() {
    if (zev173OnMe) {
        if (creatures::ZEV173AI* found = statue()) found->ContBox(*this);
        // Tested before the flag is set, so a repeated call on the same claimant does not announce
        // the capture again.
        if (!zev173Captured)
            if (auto* announcements = engine::findProvider<NTFAnnouncmentService>(world())) announcements->ZEV173Captured();
        zev173Captured = true;
    }
    zev173Captured = true;
    // Resets the distance that GoToZEV173 set for the approach, so later walks go right up to
    // their waypoint.
    if (agent) agent->setStoppingDistance(0);
    waypoint = nullptr;
    zev173Detected = false;
}

void NTFAI_improved::SquadShootLoop() { startRoutine(kShootLoop, shootLoop()); }

// Fires a single shot. The firing goes on only because shot starts this routine again, so it ends
// as soon as shot does not.
engine::Routine NTFAI_improved::shootLoop() {
    co_await engine::WaitForSeconds{kShotSeconds};
    shot();
}

void NTFAI_improved::shot() {
    engine::World& w = world();
    engine::Random& random = w.random();
    if (shootSource) shootSource->playOneShot(shootClip);
    showFlash(true);
    if (flash) {
        const int x = random.range(0, 360), y = random.range(0, 360), z = random.range(0, 360);
        flash->transform().setEulerAngles({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    }
    auto* health = engine::findProvider<player::HealthService>(w);
    if (player) {
        // The player can be hit if either of two points is visible: its own position or the second
        // point, which may show when the first is covered.
        const bool body = creatures::lookFor(w, eye(), player->transform().position(), "Player") == Sight::Target;
        const bool point = secondPoint && creatures::lookFor(w, eye(), secondPoint->transform().position(),
                                                             "SecondPlayerPoint") == Sight::Target;
        // No shot lands on a player already dead.
        if ((body || point) && playerDetected && shooting && health && health->getBloodloss() < kDeadAt) {
            const float amount = random.range(kLeastDamage, kMostDamage);
            // Worked out before the damage is applied, because the text for a killing shot has to
            // go into the same ChangeHealth call.
            if (amount + health->getBloodloss() >= kDeadAt) {
                health->ChangeHealth(amount, kKilledText);
                if (voiceSource) voiceSource->playOneShot(creatures::randomClip(random, targetTerminated));
            } else {
                if (auto* shake = engine::findProvider<player::ScreenShakeService>(w)) shake->ShakeCamera(2, 0.1f);
                health->ChangeHealth(amount, kShotText);
            }
        }
    }
    // Blood loss is read afresh after the damage, so a shot that brought it to kDeadAt ends the
    // firing now. Without a health provider the soldier keeps firing but does no damage.
    if (shooting && playerDetected && (!health || health->getBloodloss() < kDeadAt)) {
        crossFade(idle);
        halt();
        SquadShootLoop();
        return;
    }
    // The engagement is over: after the player, to where it stands now.
    showFlash(false);
    waypoint = player;
    // Lifts the halt made when the player was detected or after the previous shot, before the new
    // walk is ordered.
    resume();
    MoveToWaypoint();
}

}  // namespace squad
