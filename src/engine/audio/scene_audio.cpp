/*
 * Goes through every AudioSource the world finds and pauses, resumes or stops it, sparing objects
 * whose whole name matches an entry in the list.
 */
#include "engine/audio/scene_audio.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

bool named(const AudioSource& s, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), s.gameObject().name()) != names.end();
}

}  // namespace

void pauseAllSourcesExcept(World& world, const std::vector<std::string>& objectNames) {
    for (AudioSource* s : world.findObjectsOfType<AudioSource>())
        if (!named(*s, objectNames)) s->pause();
}

// Nothing records which sources were paused earlier, so this also reaches ones that other code
// paused.
void resumeAllSourcesExcept(World& world, const std::vector<std::string>& objectNames) {
    for (AudioSource* s : world.findObjectsOfType<AudioSource>())
        if (!named(*s, objectNames)) s->unPause();
}

void stopAllSources(World& world) {
    for (AudioSource* s : world.findObjectsOfType<AudioSource>()) s->stop();
}

}  // namespace engine
