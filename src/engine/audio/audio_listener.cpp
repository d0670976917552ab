/*
 * Keeps a world's master volume and its list of enabled listeners as data stored in the world
 * itself. Listeners add and remove themselves as they are enabled and disabled, and the last in
 * the list is the one heard.
 */
#include "engine/audio/audio_listener.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

struct MasterVolume {
    float value = 1.0f;
};

// A world's enabled listeners, oldest first.
struct EnabledListeners {
    std::vector<Handle<AudioListener>> list;
};

}  // namespace

float AudioListener::volume(const World& world) {
    // Reading creates nothing: until a volume is set, the struct's default is the answer.
    const MasterVolume* master = world.find<MasterVolume>();
    return master ? master->value : MasterVolume{}.value;
}

void AudioListener::setVolume(World& world, float volume) {
    world.findOrProvide<MasterVolume>().value = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

AudioListener* AudioListener::current(const World& world) {
    EnabledListeners* enabled = world.find<EnabledListeners>();
    if (!enabled) return nullptr;
    // Handles whose listener is gone read as null and are dropped before the last is taken.
    std::erase_if(enabled->list, [](const Handle<AudioListener>& h) { return !h; });
    return enabled->list.empty() ? nullptr : enabled->list.back().get();
}

void AudioListener::onEnable() { world().findOrProvide<EnabledListeners>().list.push_back(Handle<AudioListener>(this)); }

// Disabling the newest hands hearing back: with A then B enabled, B is heard, and A again once B
// goes.
void AudioListener::onDisable() {
    if (EnabledListeners* enabled = world().find<EnabledListeners>())
        std::erase_if(enabled->list, [this](const Handle<AudioListener>& h) { return !h || h.get() == this; });
}

}  // namespace engine
