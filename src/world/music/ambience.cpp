#include "world/music/ambience.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace world {
namespace {
// A hundred float steps of 0.02 s leave a few millionths of the 2 s over; the fade still ends in its hundredth step.
constexpr float kStepSlack = 1e-4f;
}  // namespace

void Ambience::start() {
    if (aud) aud->setLoop(true);
}

void Ambience::WhatPlay(std::string_view name) {
    if (name == play || zev178) {
        oldPlay = std::string(name);
        return;
    }
    PlayMusicByName(false, name);
}

void Ambience::ZEV178Start() {
    // With no request remembered yet, the music that plays now is what comes back when the glasses come off;
    // otherwise the glasses' own music would go on for good.
    if (!oldPlay) oldPlay = play;
    zev178 = true;
    PlayMusicByName(false, "178");
}

void Ambience::ZEV178Stop() {
    if (!zev178) return;
    zev178 = false;
    PlayMusicByName(false, oldPlay.value_or(""));
}

void Ambience::Stop() {
    if (aud) aud->stop();
}

void Ambience::fixedUpdate() {
    if (!fading) return;
    fadeTimer -= world().time().fixedDeltaTime;
    if (aud) aud->setVolume(fadeTimer * 0.5f);
    if (fadeTimer <= kStepSlack) {
        PlayMusicByName(true, play);
        fading = false;
    }
}

void Ambience::PlayMusicByName(bool now, std::string_view name) {
    play = std::string(name);
    if (!now) {
        fading = true;
        fadeTimer = kFadeSeconds;
        return;
    }
    if (!aud) return;
    aud->setVolume(1);
    auto* files = world().findObjectOfType<content::LoadFiles>();
    static const std::vector<engine::AudioClipPtr> kNoMusic;
    const auto& music = files ? files->SelectedMod.sounds.Music : kNoMusic;
    // Every matching entry plays in turn, so the last one is heard.
    for (const AmbienceClips& entry : ambience) {
        if (entry.name != play) continue;
        aud->setClip(content::LoadFiles::GetClip(music, entry.fileName));
        aud->play();
    }
}

Ambience& createMusicPlayer(engine::World& world, std::vector<AmbienceClips> table) {
    engine::GameObject& object = world.createObject(std::string(kMusicPlayerObject));
    auto& source = object.addComponent<engine::AudioSource>();
    auto& player = object.addComponent<Ambience>();
    player.aud = &source;
    player.ambience = std::move(table);
    return player;
}

}  // namespace world
