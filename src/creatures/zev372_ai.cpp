/*
 * Runs a creature that alternates between hiding and a short appearance, with idle as the switch.
 * While idle is set, AiTick waits for a lucky tick with the player's eyes shut, then places the
 * creature near the player and chooses randPos. update takes over from there, and on arrival sends
 * it back to the hiding place and sets idle again. The roompj trigger creates the creature when
 * the world has none.
 */
#include "creatures/zev372_ai.hpp"

#include <cmath>
#include <numbers>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/resources_manager.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "player/api/player_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_names.hpp"
#include "world/room_templates.hpp"

namespace creatures {

namespace {

constexpr int kRustles = 3;

bool eyesShut(engine::World& w) {
    auto* blink = engine::findProvider<player::BlinkService>(w);
    // No blink service counts as open eyes, so the creature then stays hidden.
    return blink && blink->getBlscreentime();
}

// The places where it never comes out.
bool outOfReach(engine::World& w) {
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    return hub && (hub->roomName == world::rooms::kPocketDimension || hub->roomName == world::rooms::kOtherDimension);
}

}  // namespace

void rustle(engine::World& world) {
    const content::GameModSounds* sounds = soundCatalogue(world);
    const int pick = world.random().range(0, kRustles);
    if (sounds) playOnHealth(world, clipAt(sounds->RustleSFX, static_cast<std::size_t>(pick)));
}

// The result swings between -w * a and w * a, not between -a and a. With a = 1, t = 2 and phase 0,
// w is about 3.14, so time 0.5 gives about 3.14 and time 1 about 0. t must not be zero.
float ZEV372AI::sinSpeed(float time, float a, float t, float phase) {
    const float w = 2 * std::numbers::pi_v<float> / t;
    return w * a * std::sin(w * (time + phase));
}

void ZEV372AI::describeMethods(engine::MethodTable& m) const { m.add("AiTick", &ZEV372AI::AiTick); }

void ZEV372AI::start() { invokeRepeating("AiTick", kTickSeconds, kTickSeconds); }

void ZEV372AI::AiTick() {
    engine::World& w = world();
    if (!player) {
        player = findPlayer(w);
        return;
    }
    if (outOfReach(w) || !idle) return;
    engine::Random& random = w.random();
    if (random.range(0, 10) != 1) return;
    // The draw and the shut eyes must fall on the same tick, so the creature is not seen popping
    // up, and not every blink brings it.
    if (!eyesShut(w)) return;
    met_.grant(w);
    // The quaternion's y taken as radians: in effect any bearing around the player.
    const float theta = transform().rotation().y + random.range(-90.0f, 90.0f);
    const float r = random.range(kNearest, kFarthest);
    const engine::Vec3 p = player->transform().position();
    // theta is measured from +z: 0 puts the creature r units along z from the player, and a
    // quarter turn puts it along x.
    transform().setPosition({p.x + r * std::sin(theta), p.y + kAboveFeet, p.z + r * std::cos(theta)});
    if (random.range(0, 300) == 1) rustle(w);
    const float a = random.range(-kDartReach, kDartReach);
    const float b = random.range(-kDartReach, kDartReach);
    const float c = random.range(-kDartReach, kDartReach);
    // The dart's end is an offset from the new place, so it must be worked out after the move
    // above.
    randPos = transform().position() + engine::Vec3{a, b, c};
    if (auto* culling = player->getComponent<world::Enable_Disable>()) culling->Check();
    idle = false;
}

void ZEV372AI::update() {
    if (idle) return;
    engine::World& w = world();
    engine::Random& random = w.random();
    const engine::Vec3 at = transform().position();
    if (root) {
        const float jx = random.range(-kJitter, kJitter);
        const float jz = random.range(-kJitter, kJitter);
        const float s = sinSpeed(static_cast<float>(w.time().time), kBob, kBobPeriod, 0);
        // The shake is added to the creature's own position, not to where root stood last frame,
        // so the offsets do not pile up.
        root->transform().setPosition(at + engine::Vec3{jx, s, jz});
    }
    // Until a camera draws it the creature shakes on the spot; the dart, and with it the return to
    // hiding, waits for that.
    if (!seenByACamera(gameObject().getComponentInChildren<engine::SkinnedMeshRenderer>())) return;
    if (random.range(0, 30) == 1) rustle(w);
    const engine::Vec3 next = engine::moveTowards(at, randPos, kDartSpeed * w.time().deltaTime);
    transform().setPosition(next);
    if (engine::distance(next, randPos) < kArrived) {
        transform().setPosition(kHidingPlace);
        idle = true;
    }
}

void roompj::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    engine::World& w = world();
    // One creature serves the whole world: a later entry, or a second such trigger, finds it and
    // does nothing.
    if (w.findObjectOfType<ZEV372AI>()) return;
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr creature = catalogue ? catalogue->GetObject(kCreature) : nullptr;
    if (!creature) return;
    w.instantiate(creature, ZEV372AI::kHidingPlace, engine::Quat::identity());
    rustle(w);
}

}  // namespace creatures
