/*
 * Plays an alarm together with a chain of voice clips. start() fills the list, Play() sets off
 * both, and each clip is waited out, removed from the list and followed by the next until the list
 * is empty and the component destroys itself.
 */
#include "world/alarm/start_breach_alarm2.hpp"
#include "engine/core/providers.hpp"

#include <algorithm>

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "world/alarm/clip_names.hpp"
#include "world/alarm/start_breach_sounds.hpp"
#include "player/api/player_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace world {

void StartBreachAlarm2::start() {
    auto* files = world().findObjectOfType<content::LoadFiles>();
    if (!files) return;
    const content::GameModSounds& sounds = files->SelectedMod.sounds;
    // A mod that lacks a voice clip leaves a gap in its list; the chain plays the clips it has.
    Alarm2.clear();
    for (const auto& clip : sounds.Alarm2SFX)
        if (clip) Alarm2.push_back(clip);
    // Compares the whole stem, so "Alarm.mp3" matches but "Alarm2.mp3" does not.
    for (const auto& clip : sounds.AlarmSFX)
        if (clip && clipStem(clip->name) == "Alarm" && alarmSource) alarmSource->setClip(clip);
}

void StartBreachAlarm2::describeMethods(engine::MethodTable& m) const {
    m.add("PlayNextAlarmClip", &StartBreachAlarm2::PlayNextAlarmClip)
        .add("ShakeWithAlarmClip", &StartBreachAlarm2::ShakeWithAlarmClip);
}

void StartBreachAlarm2::onTriggerEnter(engine::Collider& other) {
    // Silences only the alarm source; the voice chain runs on.
    if (isPlayer(other) && alarmSource) alarmSource->stop();
}

void StartBreachAlarm2::Play() {
    if (auto* sounds = world().findObjectOfType<StartBreachSounds>()) sounds->PlayScripted();
    if (alarmSource) alarmSource->play();
    invoke("PlayNextAlarmClip", kFirstVoiceDelay);
}

void StartBreachAlarm2::PlayNextAlarmClip() {
    if (Alarm2.empty()) return;
    // The clip stays at the front while it plays and is removed only after the wait.
    engine::AudioClipPtr clip = Alarm2.front();
    if (source) source->playOneShot(clip);
    startRoutine("WaitForAlarmClip", WaitForAlarmClip(clip));
    if (clip->name.find("Alarm2_8") != std::string::npos) invoke("ShakeWithAlarmClip", kShakeDelay);
}

// Takes the clip by value, so the routine still holds it after the wait even if the list has
// changed.
engine::Routine StartBreachAlarm2::WaitForAlarmClip(engine::AudioClipPtr clip) {
    co_await engine::WaitForSeconds{clip->length()};
    auto at = std::find(Alarm2.begin(), Alarm2.end(), clip);
    // Another chain got here first: the chains merge into one.
    if (at == Alarm2.end()) co_return;
    // Must come before the next call, which takes the front and would otherwise repeat this clip.
    Alarm2.erase(at);
    if (Alarm2.empty())
        world().destroy(*this);
    else
        PlayNextAlarmClip();
}

void StartBreachAlarm2::ShakeWithAlarmClip() {
    // The list may have run out during the delay. Otherwise the shake lasts as long as the clip
    // now at the front.
    if (Alarm2.empty()) return;
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(world()))
        shake->ShakeCamera(kShakeStrength, Alarm2.front()->length());
}

}  // namespace world
