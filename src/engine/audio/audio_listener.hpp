#pragma once
#include "engine/core/component.hpp"

namespace engine {

// The ears of the scene, normally on the camera. When several are active the one
// enabled last is heard; with none, positioned sounds are heard from the world origin.
class AudioListener : public Component {
public:
    // The volume of everything a world plays, 0..1; full until set. It belongs to the
    // running game, as a player's volume setting does: it outlives scenes.
    static float volume(const World& world);
    static void setVolume(World& world, float volume);

    // The listener heard in a world, or null.
    static AudioListener* current(const World& world);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
