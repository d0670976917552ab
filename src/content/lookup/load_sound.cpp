/*
 * Picks a clip or the siren from the active catalogue when the object starts, passes it to the
 * object's audio source or door, and then destroys the component even if nothing was found. An
 * object without an audio source is skipped.
 */
#include "content/lookup/load_sound.hpp"

#include "devices/api/door_siren_port.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace content {

namespace {

// The alarm clip is "Alarm" whatever sound extension its content set gives it.
bool isPlainAlarm(const engine::AudioClipPtr& clip) {
    if (!clip) return false;
    std::string_view stem = clip->name;
    // Cuts at the last dot: "Alarm.mp3" and "Alarm" both pass, while "Alarm3.mp3" leaves "Alarm3"
    // and fails.
    if (std::size_t dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
    return stem == "Alarm";
}

void play(engine::GameObject& object, engine::AudioClipPtr clip) {
    if (auto* source = object.getComponent<engine::AudioSource>()) {
        source->setClip(std::move(clip));
        source->play();
    }
}

}  // namespace

void LoadSound::start() {
    if (const LoadFiles* content = world().findObjectOfType<LoadFiles>()) assign(content->SelectedMod.sounds);
    world().destroy(*this);
}

void LoadSound::assign(const GameModSounds& sounds) {
    // Tested before the kind because no kind below searches PocketDimensionSFX.
    if (name == "ZEV106Rumble") return play(gameObject(), LoadFiles::GetClip(sounds.PocketDimensionSFX, "Rumble"));
    switch (type) {
        case LoadSoundKind::RoomAmbience: return play(gameObject(), LoadFiles::GetClip(sounds.RoomAmbience, name));
        case LoadSoundKind::Music: return play(gameObject(), LoadFiles::GetClip(sounds.Music, name));
        case LoadSoundKind::Alarm: return play(gameObject(), LoadFiles::GetClip(sounds.AlarmSFX, name));
        case LoadSoundKind::Checkpoint:
            if (const DoorSirenPort* doors = world().find<DoorSirenPort>()) doors->setSiren(gameObject(), sounds.LockRoomSiren);
            return;
        case LoadSoundKind::Alarm1:
            // GetClip with "Alarm" could stop at "Alarm3.mp3", as it matches part of a name, so
            // this compares whole stems and skips empty entries.
            for (const engine::AudioClipPtr& clip : sounds.AlarmSFX)
                if (isPlainAlarm(clip)) play(gameObject(), clip);
            return;
    }
}

}  // namespace content
