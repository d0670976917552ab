/*
 * Runs the gate as a cycle of timed calls: windUp, TeslaFire, TeslaCoolDown, TeslaRearm. The
 * player's contact and the repeating TeslaCheck106 both start it through windUp, and canActivate
 * stays false until the cycle ends, 0.6 + 0.6 + 0.4 = 1.6 s later. A creature caught by the
 * discharge is dragged by TeslaPush106, which reschedules itself alongside the cycle. The kill
 * zone is a separate object that does its harm whenever it is active.
 */
#include "devices/tesla.hpp"

#include "content/lookup/load_files.hpp"
#include "creatures/api/creature_services.hpp"
#include "devices/missing_reference.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_services.hpp"

namespace devices {

void Tesla::describeMethods(engine::MethodTable& m) const {
    m.add("TeslaCheck106", &Tesla::TeslaCheck106)
        .add("TeslaFire", &Tesla::TeslaFire)
        .add("TeslaPush106", &Tesla::TeslaPush106)
        .add("TeslaCoolDown", &Tesla::TeslaCoolDown)
        .add("TeslaRearm", &Tesla::TeslaRearm);
}

void Tesla::start() {
    if (!killzone || !idle) reportMissing(*this, "kill zone or sound source");
    if (const content::GameModSounds* sounds = activeSounds(world())) {
        windup = sounds->TeslaActivateSFX;
        shoot = sounds->TeslaShockSFX;
        if (idle) idle->setClip(sounds->TeslaIdleSFX);
    }
    // The scene may hold the kill zone switched on; it must be off until the first discharge.
    if (killzone) killzone->setActive(false);
    if (idle) idle->play();
    zev106 = world().find("106");
    invokeRepeating("TeslaCheck106", kCheckSeconds, kCheckSeconds);
}

void Tesla::armBy(engine::Collider& other) {
    if (other.gameObject().compareTag("Player") && canActivate) windUp();
}

void Tesla::windUp() {
    // Contact is reported repeatedly while the player stays inside, so the flag drops at once to
    // keep a second discharge from being scheduled.
    canActivate = false;
    if (idle) idle->playOneShot(windup);
    invoke("TeslaFire", kWindUp);
}

// Callers must test zev106 first, as it is dereferenced here unchecked.
float Tesla::distanceTo106() const { return engine::distance(zev106->transform().position(), transform().position()); }

void Tesla::TeslaCheck106() {
    // If start() found no creature by name, each check tries again by tag, and the distance is
    // first measured on the check after that.
    if (!zev106) {
        zev106 = world().findWithTag("zev106");
        return;
    }
    if (distanceTo106() < kReach && canActivate) windUp();
}

void Tesla::TeslaFire() {
    if (idle) idle->playOneShot(shoot);
    if (killzone) killzone->setActive(true);
    // The distance is measured anew at the discharge: a creature that has left since the wind-up
    // escapes, and one that came near after the player set it off is caught.
    if (zev106 && distanceTo106() < kReach) {
        if (auto* creature = zev106->getComponent<creatures::ZEV106AIService>()) creature->stop();
        if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world()))
            achievements->GetAchievement("tesla");
        invoke("TeslaPush106", kPushStep);
    }
    invoke("TeslaCoolDown", kDischarge);
}

void Tesla::TeslaPush106() {
    // A creature the discharge sent out of the facility is no longer the gate's to drag:
    // pulled back from there it would be hauled through the walls for half an hour.
    if (!zev106 || distanceTo106() >= kReach) return;
    engine::Transform& creature = zev106->transform();
    const engine::Vec3 to = zev106Point ? zev106Point->transform().position() : transform().position();
    // Not rescheduling is what ends the drag, here once the creature is within 1 unit of its
    // target.
    if (engine::distance(creature.position(), to) <= 1.0f) return;
    // A step covers 25 * deltaTime, so 0.5 units for a frame of 0.02 s.
    creature.setPosition(engine::moveTowards(creature.position(), to, kPushSpeed * world().time().deltaTime));
    invoke("TeslaPush106", kPushStep);
}

void Tesla::TeslaCoolDown() {
    if (killzone) killzone->setActive(false);
    invoke("TeslaRearm", kRearm);
}

void Tesla::TeslaRearm() {
    if (idle) {
        idle->stop();
        idle->play();
    }
    canActivate = true;
}

void TeslaKillZone::update() {
    engine::Random& r = world().random();
    const float x = r.range(4.35f, 6.0f);
    // The height is drawn as a whole number and so changes in jumps, while the width varies
    // continuously.
    const float y = static_cast<float>(r.range(6, 8));
    transform().setLocalScale({x, y, 0.01f});
}

// Called on stay as well as on entry, so a player already standing there when the flash comes on
// is hit too.
void TeslaKillZone::kill(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* health = other.gameObject().getComponent<player::HealthService>()) health->ChangeHealthWithoutBlood(99999, kDeathText);
}

}  // namespace devices
