#pragma once
// What every part of the inventory reaches in the running game: the player's
// own sound source, the active sound catalogue, the hub's pop-up line, the
// achievements and the template catalogue's item records.
#include <string>
#include <string_view>

#include "engine/core/assets.hpp"
#include "engine/core/template.hpp"

namespace content {
struct GameModSounds;
class LoadFiles;
}  // namespace content
namespace engine {
class AudioSource;
class GameObject;
class Random;
class World;
}  // namespace engine
namespace world {
class RoomTemplates;
}

namespace items {

class ItemScript;

// The object tagged "Player"; none before the player is placed.
engine::GameObject* playerObject(const engine::World& world);
// The source the player hears their own sounds on: the one beside the health,
// or, before the health exists, the one on the player object.
engine::AudioSource* playerAudio(engine::World& world);
void playOnPlayer(engine::World& world, const engine::AudioClipPtr& clip);

// The active content set; none without a content owner.
content::LoadFiles* contentOwner(const engine::World& world);
const content::GameModSounds* activeSounds(const engine::World& world);
// The picture an item shows in a slot: the built-in one, or the active mod's of its picture name.
engine::SpritePtr itemPicture(const engine::World& world, const ItemScript& item);

// The hub on the object tagged "Rooms", else the scene's one.
world::RoomTemplates* hub(const engine::World& world);
void showText(const engine::World& world, std::string_view text);
void grantAchievement(engine::World& world, const std::string& id);

// The catalogue's template of that name (any letter case) when it is an item; none otherwise.
engine::TemplatePtr itemTemplatePtr(engine::World& world, std::string_view name);
// Its item record.
const ItemScript* itemTemplate(engine::World& world, std::string_view name);
// Plays "PickItem" followed by the pick-up sound number of that name's template on the player.
void playPickSound(engine::World& world, std::string_view itemName);

// An item given out into the world (a trade, a drop) falls freely and passes through the player.
void releaseIntoWorld(engine::GameObject& item);

// A whole number from lo to hi, both ends included.
int drawBetween(engine::Random& random, int lo, int hi);

}  // namespace items
