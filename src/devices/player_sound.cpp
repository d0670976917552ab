/*
 * Connects the devices to the player's audio source: activeSounds supplies the catalogue,
 * playerSource finds where to play, and playOnPlayer does the playing. Nothing is cached between
 * calls.
 */
#include "devices/player_sound.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "player/api/player_object.hpp"

namespace devices {

engine::AudioSource* playerSource(engine::World& world) {
    engine::GameObject* player = player::playerObject(world);
    return player ? player->getComponent<engine::AudioSource>() : nullptr;
}

void playOnPlayer(engine::World& world, const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* source = playerSource(world)) source->playOneShot(clip);
}

// The result points into the SelectedMod held by LoadFiles, so fetch it again for each use instead
// of storing it.
const content::GameModSounds* activeSounds(engine::World& world) {
    auto* files = world.findObjectOfType<content::LoadFiles>();
    return files ? &files->SelectedMod.sounds : nullptr;
}

void playHorrorOnPlayer(engine::World& world, std::string_view part) {
    if (const content::GameModSounds* sounds = activeSounds(world))
        playOnPlayer(world, content::LoadFiles::GetClip(sounds->HorrorSFX, part));
}

}  // namespace devices
