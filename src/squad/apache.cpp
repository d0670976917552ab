/*
 * Flies the helicopter towards one destination at a time and turns its nose separately from its
 * path. Way and WayGG work as a pair: whoever picks a destination sets WayGG, and fly clears it on
 * arrival, after which the helicopter hangs still until the next order. The look flags decide only
 * what it faces and whether it may hop.
 */
#include "squad/apache.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/senses.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "player/scene_helpers.hpp"

namespace squad {

void Apache::setPoints(const std::vector<engine::GameObject*>& list) {
    points.assign(list.begin(), list.end());
}

void Apache::start() {
    if (const content::GameModSounds* sounds = creatures::soundCatalogue(world()); sounds && Propeller) {
        Propeller->setClip(sounds->ApacheSFX);
        Propeller->setLoop(true);
        Propeller->play();
    }
    Player = creatures::findPlayer(world());
    PlayerDetected = true;
    WayGG = true;
}

void Apache::Return() {
    PlayerDetected = false;
    WayGG = true;
    lookAtPlayer = true;
    speed = kReturnSpeed;
    Way = returnPoint;
}

void Apache::Crash() {
    if (rotate) rotate->setEnabled(true);
    Way = PointCrash;
    speed = kCrashSpeed;
    WayGG = true;
}

void Apache::update() {
    const float dt = world().time().deltaTime;
    fly(dt);
    if (!lookAtPlayer) {
        if (LookPoint) face(*LookPoint, dt);
        maybeHop();
    } else if (PlayerDetected && Player) {
        face(*Player, dt);
    }
}

// Arrival is judged after the move, and every arrival stops the spin.
void Apache::fly(float dt) {
    if (!WayGG || !Way) return;
    const engine::Vec3 to = Way->transform().position();
    transform().setPosition(engine::moveTowards(transform().position(), to, speed * dt));
    if (engine::distance(transform().position(), to) < kArrival) {
        if (rotate) rotate->setEnabled(false);
        WayGG = false;
    }
}

void Apache::face(const engine::GameObject& target, float dt) {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 aim = target.transform().position();
    // The drop is fixed, so the dip steepens as the target nears: 45 degrees at 8 units across,
    // about 6 at 80. It also keeps the direction from being zero right above the target.
    const engine::Quat wanted = engine::Quat::lookRotation({aim.x - at.x, -kDip, aim.z - at.z});
    transform().setRotation(engine::slerp(transform().rotation(), wanted, kTurnRate * dt));
}

void Apache::maybeHop() {
    if (points.empty()) return;
    engine::Random& random = world().random();
    // The upper bound is exclusive, so the draw is 1 to 499 and hits once in 499 frames on
    // average, about every 8 s at 60 frames a second.
    if (random.range(1, kHopOdds + 1) != kHopDraw) return;
    Way = points[static_cast<std::size_t>(random.range(0, static_cast<int>(points.size())))];
    speed = random.range(kHopSlowest, kHopFastest);
    WayGG = true;
}

}  // namespace squad
