/*
 * Plays a random step at low volume whenever playFootStep is called, and stays silent when there
 * is no audio source or no step clips were loaded.
 */
#include "story/intro/guard_footsteps.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace story {

void GuardFootSteps::awake() {
    if (const content::GameModSounds* sounds = devices::activeSounds(world())) steps = sounds->MTFStepSFX;
}

void GuardFootSteps::playFootStep() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (!source || steps.empty()) return;
    source->playOneShot(steps[static_cast<std::size_t>(world().random().range(0, static_cast<int>(steps.size())))],
                        kVolume);
}

void GuardFootSteps::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    // The method is reached through this string, so it must match the name the caller uses.
    m.add("playFootStep", &GuardFootSteps::playFootStep);
}

}  // namespace story
