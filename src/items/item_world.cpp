/*
 * Lookups and small actions through which the item code reaches the running game. Nothing is
 * cached: each call searches the world again, so objects that appear or go between calls are
 * picked up. The sound path goes from an item's name to its template, then to the active sound
 * set, and ends at the player's own source. An absent object, service or clip makes a lookup
 * return null and an action do nothing, so callers may use these at any stage of loading.
 */
#include "items/item_world.hpp"

#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "frontend/api/frontend_services.hpp"
#include "items/item_script.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"

namespace items {

engine::GameObject* playerObject(const engine::World& world) { return world.findWithTag("Player"); }

// The health service is an interface, so it is turned back into its component to reach the object
// it sits on. Once health exists its object decides alone: if it has no source the result is null,
// with no second try on the player.
engine::AudioSource* playerAudio(engine::World& world) {
    if (auto* health = engine::findProvider<player::HealthService>(world))
        return engine::componentOf(health)->gameObject().getComponent<engine::AudioSource>();
    engine::GameObject* player = playerObject(world);
    return player ? player->getComponent<engine::AudioSource>() : nullptr;
}

void playOnPlayer(engine::World& world, const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (engine::AudioSource* source = playerAudio(world)) source->playOneShot(clip);
}

content::LoadFiles* contentOwner(const engine::World& world) { return world.findObjectOfType<content::LoadFiles>(); }

// Points into the content owner's selected mod, so the result is borrowed and must not be kept
// beyond the owner's life.
const content::GameModSounds* activeSounds(const engine::World& world) {
    const content::LoadFiles* files = contentOwner(world);
    return files ? &files->SelectedMod.sounds : nullptr;
}

// The item's own sprite serves when the original content is active or no owner exists; otherwise
// the picture is looked up by name and the item's sprite is not used.
engine::SpritePtr itemPicture(const engine::World& world, const ItemScript& item) {
    const content::LoadFiles* files = contentOwner(world);
    if (!files || files->original) return item.spr;
    return files->GetSprite(item.img);
}

// The tagged object takes precedence, so a second hub in the scene does not get picked while the
// tag is present.
world::RoomTemplates* hub(const engine::World& world) {
    if (auto* tagged = world.findComponentWithTag<world::RoomTemplates>("Rooms")) return tagged;
    return world.findObjectOfType<world::RoomTemplates>();
}

void showText(const engine::World& world, std::string_view text) {
    if (world::RoomTemplates* h = hub(world)) h->ShowText(text);
}

void grantAchievement(engine::World& world, const std::string& id) {
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world)) achievements->GetAchievement(id);
}

// A name can be in the catalogue without being an item, so the prototype must also carry an
// ItemScript; otherwise the result is null.
engine::TemplatePtr itemTemplatePtr(engine::World& world, std::string_view name) {
    const auto* catalogue = world.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr templ = catalogue ? catalogue->GetObject(name) : nullptr;
    return templ && world.prototypeOf(templ).getComponent<ItemScript>() ? templ : nullptr;
}

// The record belongs to the shared prototype, not to an item lying in the world, hence the const.
const ItemScript* itemTemplate(engine::World& world, std::string_view name) {
    engine::TemplatePtr templ = itemTemplatePtr(world, name);
    return templ ? world.prototypeOf(templ).getComponent<ItemScript>() : nullptr;
}

void playPickSound(engine::World& world, std::string_view itemName) {
    const ItemScript* templ = itemTemplate(world, itemName);
    const content::GameModSounds* sounds = activeSounds(world);
    if (!templ || !sounds) return;
    // A template with pick sound 2 plays "PickItem2".
    playOnPlayer(world, content::LoadFiles::GetClip(sounds->PickSFX, "PickItem" + std::to_string(templ->pickSound)));
}

// Physics takes over the body, then the box is made to ignore the player's controller. Only that
// pair is ignored, so the item still lands on floors; without both colliders the step is skipped.
void releaseIntoWorld(engine::GameObject& item) {
    if (auto* body = item.getComponent<engine::Rigidbody>()) {
        body->setIsKinematic(false);
        body->setUseGravity(true);
    }
    engine::World& w = item.world();
    auto* box = item.getComponent<engine::BoxCollider>();
    engine::GameObject* player = playerObject(w);
    auto* controller = player ? player->getComponent<engine::CharacterController>() : nullptr;
    if (box && controller) engine::physics(w).ignoreCollision(*box, *controller);
}

// The engine's whole-number range leaves out its upper end, hence the added one: 1 and 6 become
// range(1, 7), which gives 1 to 6.
int drawBetween(engine::Random& random, int lo, int hi) { return random.range(lo, hi + 1); }

}  // namespace items
