#include "engine/audio/audio_listener.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {

namespace {

float& masterVolume() {
    static float volume = 1.0f;
    return volume;
}

// Enabled listeners of every world, oldest first.
std::vector<Handle<AudioListener>>& enabledListeners() {
    static std::vector<Handle<AudioListener>> list;
    return list;
}

}  // namespace

float AudioListener::volume() { return masterVolume(); }
void AudioListener::setVolume(float volume) { masterVolume() = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

AudioListener* AudioListener::current(const World& world) {
    auto& list = enabledListeners();
    std::erase_if(list, [](const Handle<AudioListener>& h) { return !h; });
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (&(*it)->world() == &world) return it->get();
    return nullptr;
}

void AudioListener::onEnable() { enabledListeners().push_back(Handle<AudioListener>(this)); }

void AudioListener::onDisable() {
    std::erase_if(enabledListeners(), [this](const Handle<AudioListener>& h) { return !h || h.get() == this; });
}

}  // namespace engine
