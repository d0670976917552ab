#pragma once
// The devices' sounds that the player hears as their own: one-shots on the
// audio source of the player's object, over whatever plays there. Nothing
// plays without a player, a source or a clip.
#include <string_view>

#include "engine/core/assets.hpp"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace content {
struct GameModSounds;
}

namespace devices {

engine::AudioSource* playerSource(engine::World& world);
void playOnPlayer(engine::World& world, const engine::AudioClipPtr& clip);
// The first of the active content's horror clips whose name contains the part.
void playHorrorOnPlayer(engine::World& world, std::string_view part);
// The active content's sound catalogue; none without a content owner.
const content::GameModSounds* activeSounds(engine::World& world);

}  // namespace devices
