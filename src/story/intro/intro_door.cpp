/*
 * Counts down to the opening of the cell door, slides it between two marker objects and plays its
 * sounds. update() drives it: the timer brings first the approach sound, then the opening, which
 * also has the guard call the player out. needtoopen and needtoclose choose the direction, and
 * Close() only blocks the doorway and plays the sound, leaving the movement to update().
 */
#include "story/intro/intro_door.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "story/intro/intro_guard.hpp"

namespace story {

void IntroDoor::start() {
    if (const content::GameModSounds* sounds = devices::activeSounds(world())) {
        opendoor = sounds->OpenDoorSFX;
        closedoor = sounds->CloseDoorSFX;
        guardwalk = content::LoadFiles::GetClip(sounds->UlgrinGuard, "BeforeDoorOpen");
    }
}

void IntroDoor::update() {
    const float dt = world().time().deltaTime;
    if (Timer >= 0) Timer -= dt;
    // From 35 s down to 11 s, the approach is heard about 24 s after the start.
    if (Timer <= kApproachAt && !playedguardwalk) {
        if (auto* source = gameObject().getComponent<engine::AudioSource>(); source && guardwalk)
            source->playOneShot(guardwalk);
        playedguardwalk = true;
    }
    if (Timer <= 0) {
        if (!playedopeneddoor) {
            playRandom(opendoor);
            playedopeneddoor = true;
        }
        if (needtoopen) {
            Open();
            if (guard1) {
                guard1->ExitFromCell();
                // This branch runs every frame once the time is up, so the handle is cleared to
                // make the call happen once.
                guard1 = nullptr;
            }
        }
    }
    if (needtoclose && target2)
        transform().setPosition(engine::moveTowards(transform().position(), target2->transform().position(), speed * dt));
}

void IntroDoor::Open() {
    if (!needtoopen || !target) return;
    transform().setPosition(
        engine::moveTowards(transform().position(), target->transform().position(), speed * world().time().deltaTime));
}

void IntroDoor::Close() {
    if (collider) collider->setActive(true);
    // Stops update() from pulling the door back toward the open position.
    needtoopen = false;
    // needtoclose must be set before the call, or no sound plays. The played flag lets a caller
    // repeat Close() every frame.
    if (needtoclose && !playedcloseddoor) {
        playRandom(closedoor);
        playedcloseddoor = true;
    }
}

void IntroDoor::playRandom(const std::vector<engine::AudioClipPtr>& clips) {
    // A content set without door sounds moves the door silently.
    if (clips.empty()) return;
    const engine::AudioClipPtr& clip = clips[static_cast<std::size_t>(world().random().range(0, static_cast<int>(clips.size())))];
    if (auto* source = gameObject().getComponent<engine::AudioSource>(); source && clip) source->playOneShot(clip);
}

}  // namespace story
