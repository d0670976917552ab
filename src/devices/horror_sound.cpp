/*
 * Looks up the content owner and the player's audio source afresh on each call, so a changed
 * SelectedMod takes effect with the next horror sound.
 */
#include "devices/horror_sound.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace devices {

void playHorrorOnPlayer(engine::World& world, engine::GameObject* player, std::string_view part) {
    auto* files = world.findObjectOfType<content::LoadFiles>();
    auto* source = player ? player->getComponent<engine::AudioSource>() : nullptr;
    if (files && source) source->playOneShot(content::LoadFiles::GetClip(files->SelectedMod.sounds.HorrorSFX, part));
}

}  // namespace devices
