#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace world {

// One entry of the music table.
struct AmbienceClips {
    std::string name;      // what requests ask for
    std::string fileName;  // part of the clip's name in the catalogue's music list
};

// The level's one music player: a request fades the current music out over 2 s
// and then starts the requested one. While the glasses' music is on, requests
// are only remembered for when the glasses come off.
class Ambience : public engine::Component {
public:
    static constexpr float kFadeSeconds = 2.0f;

    std::vector<AmbienceClips> ambience;
    engine::Handle<engine::AudioSource> aud;
    std::string play;  // the music playing, or during a fade the music that follows
    float fadeTimer = kFadeSeconds;
    bool fading = false;
    std::optional<std::string> oldPlay;  // the request to give back when the glasses come off
    bool zev178 = false;                 // the glasses' music is on

    void WhatPlay(std::string_view name);
    void ZEV178Start();
    void ZEV178Stop();
    void Stop();
    void PlayMusicByName(bool now, std::string_view name);

    void start() override;
    void fixedUpdate() override;
};

// The music player's object; the culling leaves sources on an object of this name alone.
inline constexpr std::string_view kMusicPlayerObject = "AmbienceManager";

// Makes the music player's object with its source and table.
Ambience& createMusicPlayer(engine::World& world, std::vector<AmbienceClips> table);

}  // namespace world
