#pragma once
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace devices {

// Plays, once over whatever sounds there, the first of the active content's
// horror clips whose name contains the part, on the player's own audio source.
// Nothing plays without a player, a source or such a clip.
void playHorrorOnPlayer(engine::World& world, engine::GameObject* player, std::string_view part);

}  // namespace devices
