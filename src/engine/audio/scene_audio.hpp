#pragma once
// Scene-wide control of sound, for pause menus and scene changes.
#include <string>
#include <vector>

namespace engine {

class World;

// Pauses every playing source in the world except those whose scene object has one
// of the given names (the radio keeps talking while the game is paused).
void pauseAllSourcesExcept(World& world, const std::vector<std::string>& objectNames);
// Resumes every paused source except those on objects with one of the given names.
void resumeAllSourcesExcept(World& world, const std::vector<std::string>& objectNames);
void stopAllSources(World& world);

}  // namespace engine
