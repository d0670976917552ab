/*
 * Runs a one-time announcement in steps: an entry plays the switch-on sound, update() counts down
 * the delay and plays the main clip, and a routine waits that clip out, plays the switch-off sound
 * and destroys the object. The three sounds share one audio source, so each replaces the clip
 * before it.
 */
#include "world/intro/trigger_ambient.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "story/api/intro_services.hpp"

namespace world {

void TriggerAmbient::start() {
    auto* files = world().findObjectOfType<content::LoadFiles>();
    if (!files) return;
    const content::GameModSounds& sounds = files->SelectedMod.sounds;
    Ambient = content::LoadFiles::GetClip(sounds.PAScripted, "scripted1");
    on = content::LoadFiles::GetClip(sounds.PAOnOff, "on");
    off = content::LoadFiles::GetClip(sounds.PAOnOff, "off");
}

void TriggerAmbient::onTriggerEnter(engine::Collider&) {
    if (played) return;
    entered = true;
    played = true;
    playOnOwnSource(on);
}

void TriggerAmbient::update() {
    if (!entered) return;
    // Counts only after an entry: with the default 2 s and frames of 0.5 s, the announcement
    // starts on the fourth update.
    timer -= world().time().deltaTime;
    if (timer > 0) return;
    playOnOwnSource(Ambient);
    startRoutine("EndAnnouncementLater", EndAnnouncementLater());
    // Cleared so that the next update does not start the announcement and its routine again.
    entered = false;
}

engine::Routine TriggerAmbient::EndAnnouncementLater() {
    // A missing clip counts as zero length, so the sequence still reaches the guard and the
    // removal.
    co_await engine::WaitForSeconds{Ambient ? Ambient->length() : 0.0f};
    playOnOwnSource(off);
    if (guard) guard->Comm();
    // The speaker is removed once its switch-off sound has run, so that the sound is heard.
    co_await engine::WaitForSeconds{off ? off->length() : 0.0f};
    world().destroy(gameObject());
}

void TriggerAmbient::playOnOwnSource(const engine::AudioClipPtr& clip) {
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) {
        source->setClip(clip);
        source->play();
    }
}

}  // namespace world
