/*
 * Runs the opening in three steps: start() takes saving and the on-screen controls away,
 * PlayWakeUpSounds() starts the audio, and FinishWakeUp() gives the controls back. Each step
 * schedules the next by its registered name, so a name passed to invoke() must match one in
 * describeMethods().
 */
#include "frontend/play/wake_up.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "player/api/player_services.hpp"
#include "save/api/save_services.hpp"
#include "world/room_templates.hpp"

namespace frontend {

void WakeUp::describeMethods(engine::MethodTable& m) const {
    m.add("PlayWakeUpSounds", &WakeUp::PlayWakeUpSounds);
    m.add("FinishWakeUp", &WakeUp::FinishWakeUp);
}

void WakeUp::start() {
    engine::World& w = world();
    if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(false);
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    if (hub) Input = hub->input.get();
    // The handle is kept in the member because FinishWakeUp() needs it to show the same controls
    // again.
    if (Input) Input->setActive(false);
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableWhiteScreenForTime(0);
    invoke("PlayWakeUpSounds", kSoundsDelay);
    if (hub) hub->roomName = "start";
}

void WakeUp::PlayWakeUpSounds() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    // Missing files or a missing audio source skip only the sound; the finish below is still
    // scheduled.
    if (const auto* files = world().findObjectOfType<content::LoadFiles>(); files && source) {
        const auto& sounds = files->SelectedMod.sounds;
        if (!sounds.IntroLightSFX.empty()) source->playOneShot(sounds.IntroLightSFX.front());
        source->setClip(content::LoadFiles::GetClip(sounds.Music, "Intro"));
        source->play();
    }
    // Without the clip's player there is nothing to wait for: the player must not be left without controls.
    const engine::AnimationClipPtr playing = WakeUpAnim ? WakeUpAnim->clip : nullptr;
    // The wait counts from this call, not from start(): a 10 s clip ends the opening about 10.1 s
    // after start().
    invoke("FinishWakeUp", playing ? playing->length : 0.0f);
}

void WakeUp::FinishWakeUp() {
    // The camera body's walk reader, footsteps, body motion and sound source.
    if (WakeUpAnim)
        for (engine::Component* c : WakeUpAnim->gameObject().getComponents<engine::Component>()) c->setEnabled(true);
    if (Input) Input->setActive(true);
    if (auto* hub = world().findObjectOfType<world::RoomTemplates>()) hub->ShowText(kFirstTask);
}

}  // namespace frontend
