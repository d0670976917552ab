// The locket, every half second of game time: while open it heals and cures a
// little, and its time adds up; from six minutes on it transforms the player,
// open or closed, and kills a minute later.
#include <algorithm>

#include "creatures/api/creature_services.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"

namespace items {

namespace {

constexpr float kWoundsHealed = 0.015f;
constexpr float kCured = 0.03f;
constexpr float kDeadAt = 100;
constexpr float kLethal = 1e10f;

void playUnlessPlaying(engine::AudioSource* source) {
    if (source && !source->isPlaying()) source->play();
}

// A message window of one tick: the timer jumps past it so the line shows once.
bool passes(float& timer, float from, float to) {
    if (!(timer > from && timer <= to)) return false;
    timer = to + 0.5f;
    return true;
}

}  // namespace

void ItemsStatus::LocketTick() {
    if (timer427 < kTransformFrom) {
        healingTick();
    } else {
        transformationTick();
    }
}

void ItemsStatus::healingTick() {
    engine::World& w = world();
    if (!using427) {
        if (zev427sourceEffect) zev427sourceEffect->stop();
        if (zev427sourceTransform) zev427sourceTransform->stop();
        return;
    }
    playUnlessPlaying(zev427sourceEffect.get());
    timer427 += kLocketSeconds;
    if (auto* health = engine::findProvider<player::HealthService>(w)) {
        if (health->getInjuries() > 0) health->setInjuries(std::max(health->getInjuries() - kWoundsHealed, 0.0f));
        if (health->getBloodloss() > 0 && health->getInjuries() <= 1)
            health->setBloodloss(std::max(health->getBloodloss() - kCured, 0.0f));
    }
    // The infection room is usually culled, far from the player: its count is still the player's.
    if (auto* infection = engine::findProvider<creatures::ZEV008Service>(w, true); infection && infection->getInfection() > 0)
        infection->setInfection(std::max(infection->getInfection() - kCured, 0.0f));
    if (world::RoomTemplates* rooms = hub(w))
        for (float& level : rooms->ZEV1025state) level = std::max(level - kCured, 0.0f);
    if (timer427 > 180) playUnlessPlaying(zev427sourceTransform.get());
    if (passes(timer427, 60, 61)) {
        showText(w, "You feel refreshed and energetic.");
    } else if (passes(timer427, 180, 181)) {
        showText(w, "You feel gentle muscle spasms all over your body.");
    }
}

void ItemsStatus::transformationTick() {
    engine::World& w = world();
    timer427 += kLocketSeconds;
    playUnlessPlaying(zev427sourceEffect.get());
    playUnlessPlaying(zev427sourceTransform.get());
    if (passes(timer427, 360, 361)) {
        showText(w, "Your muscles are swelling. You feel more powerful than ever.");
    } else if (passes(timer427, 390, 391)) {
        showText(w, "You can't feel your legs. But you don't need legs anymore.");
    }
    auto* health = engine::findProvider<player::HealthService>(w);
    if (drawBetween(w.random(), 0, 24) <= 2 && health) health->dropDecal(decal427);
    if (timer427 >= 420 && health && health->getBloodloss() < kDeadAt) health->ChangeHealth(kLethal, kLocketDeath);
}

}  // namespace items
