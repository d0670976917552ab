/*
 * Runs a ceiling fan that may switch itself on or off each time the room is enabled. onEnable()
 * draws the chance, plays the sounds and raises changeRot; update() then brings the blades up to
 * speed or to rest, frame by frame, and lowers it. script() builds the fan with its looping sound
 * and its rotator.
 */
#include "events/room2_2.hpp"

#include <algorithm>
#include <string_view>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "player/scene_helpers.hpp"

namespace events {
namespace {

// A mod's clips keep their file's extension in their names: the hum is the
// clip named "Fan" with or without one.
engine::AudioClipPtr hum(const std::vector<engine::AudioClipPtr>& clips) {
    for (const engine::AudioClipPtr& c : clips) {
        if (!c) continue;
        std::string_view name = c->name;
        // Cuts at the last dot: "Fan.ogg" becomes "Fan" and matches, while "FanOn.ogg" becomes
        // "FanOn" and does not.
        if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
        if (name == "Fan") return c;
    }
    return nullptr;
}

}  // namespace

engine::AudioSource* room2_2::voice() const { return fan ? fan->getComponent<engine::AudioSource>() : nullptr; }

void room2_2::start() {
    if (fan) fanRotator = fan->getComponent<player::RotateObject>();
    if (const content::GameModSounds* s = devices::activeSounds(world())) {
        idle = hum(s->RoomAmbience);
        on = content::LoadFiles::GetClip(s->RoomAmbience, "FanOn");
        off = content::LoadFiles::GetClip(s->RoomAmbience, "FanOff");
    }
    if (engine::AudioSource* v = voice()) {
        v->setClip(idle);
        v->play();
    }
}

void room2_2::onEnable() {
    engine::AudioSource* v = voice();
    if (world().random().range(0, 10) == 2) {
        if (fan_enabled) {
            if (v) {
                // The looping hum is stopped before the switch-off sound, which then plays once by
                // itself.
                v->stop();
                v->playOneShot(off);
            }
            fan_enabled = false;
        } else {
            if (v) {
                v->playOneShot(on);
                v->setClip(idle);
                // The hum is delayed so that the switch-on sound is heard first.
                v->playDelayed(kHumAfter);
            }
            fan_enabled = true;
        }
        changeRot = true;
    } else if (fan_enabled && v) {
        v->setClip(idle);
        v->play();
    }
}

void room2_2::update() {
    // Until start() has found the rotator, changeRot stays set, so a switch made before then is
    // still carried out.
    if (!changeRot || !fanRotator) return;
    float& speed = fanRotator->speed;
    speed = fan_enabled ? std::min(speed + kStep, kRunning) : std::max(speed - kStep, 0.0f);
    // The exact comparison works because min and max return the limit itself once a step would
    // reach or pass it.
    if (speed == (fan_enabled ? kRunning : 0.0f)) changeRot = false;
}

EventScript room2_2::script() {
    return {false, [](engine::GameObject& host, engine::GameObject&) {
                auto& room = host.addComponent<room2_2>();
                room.fan = partOf(host, "Fan");
                // Without a fan the component stays but has no voice and no rotator, and its
                // methods allow for that.
                if (!room.fan) return;
                room.fan->addComponent<engine::AudioSource>().setLoop(true);
                auto& spin = room.fan->addComponent<player::RotateObject>();
                spin.y = 1;  // a ceiling fan
                spin.speed = kRunning;
            }};
}

}  // namespace events
