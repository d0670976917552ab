/*
 * Looks things up in the scene for the creatures and hands back null, an empty clip or a Sight
 * value when something is missing, so a caller tests the result before using it. What is found is
 * not kept between calls: the player, the health and the sound source are searched for anew each
 * time. Playing a sound goes from the health provider to the audio source on its object. The one
 * piece of state is the flag that stops an achievement from being reported twice.
 */
#include "creatures/senses.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_services.hpp"

namespace creatures {

engine::GameObject* findPlayer(engine::World& world) { return world.findWithTag("Player"); }

player::HealthService* playerHealth(engine::World& world) { return engine::findProvider<player::HealthService>(world); }

engine::AudioSource* healthSource(engine::World& world) {
    player::HealthService* health = playerHealth(world);
    return health ? engine::componentOf(health)->gameObject().getComponent<engine::AudioSource>() : nullptr;
}

void playOnHealth(engine::World& world, const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (engine::AudioSource* source = healthSource(world)) source->playOneShot(clip);
}

const content::GameModSounds* soundCatalogue(engine::World& world) {
    auto* files = world.findObjectOfType<content::LoadFiles>();
    return files ? &files->SelectedMod.sounds : nullptr;
}

Sight lookFor(engine::World& world, engine::Vec3 from, engine::Vec3 to, std::string_view tag) {
    const engine::Vec3 way = to - from;
    // Two equal points give no direction to normalise, so the answer is Nothing rather than
    // Target.
    if (way.sqrMagnitude() <= 0) return Sight::Nothing;
    auto hit = engine::physics(world).raycast({from, way.normalized()});
    if (!hit || !hit->gameObject) return Sight::Nothing;
    return hit->gameObject->compareTag(tag) ? Sight::Target : Sight::Blocked;
}

// A black or white screen over the view hides nothing from the cameras behind
// it: only a body switched off, as a blink does with the statue's, goes unseen.
bool seenByACamera(const engine::Renderer* renderer) { return renderer && renderer->isVisible(); }

engine::AudioClipPtr randomClip(engine::Random& random, const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    // This relies on the integer range leaving out its upper bound: three clips give range(0, 3),
    // so index 0, 1 or 2.
    return clips[static_cast<std::size_t>(random.range(0, static_cast<int>(clips.size())))];
}

engine::AudioClipPtr clipAt(const std::vector<engine::AudioClipPtr>& clips, std::size_t index) {
    return index < clips.size() ? clips[index] : nullptr;
}

void AchievementOnce::grant(engine::World& world) {
    if (granted_) return;
    auto* achievements = engine::findProvider<frontend::AchievementsService>(world);
    if (!achievements) return;
    achievements->GetAchievement(id_);
    granted_ = true;
}

}  // namespace creatures
