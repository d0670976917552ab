#pragma once
// A small game scene for the world-state tests: the content owner with named
// clips, the hub with its pop-up line, and stand-ins for the player's and other
// subsystems' components, which record what the world layer asks of them.
#include <string>
#include <utility>
#include <vector>

#include "content/lookup/load_files.hpp"
#include "testkit/silent_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "world/room_templates.hpp"
#include "testkit/creatures/fake_creatures.hpp"
#include "testkit/customrooms/fake_customrooms.hpp"
#include "testkit/devices/fake_devices.hpp"
#include "testkit/events/fake_events.hpp"
#include "testkit/frontend/fake_frontend.hpp"
#include "testkit/items/fake_items.hpp"
#include "testkit/player/fake_player.hpp"
#include "testkit/save/fake_save.hpp"
#include "testkit/story/fake_story.hpp"

namespace worldtest {

using namespace testkit;


// The player object with its condition components and audio source.
struct Player {
    engine::GameObject* object = nullptr;
    FakeHealth* health = nullptr;
    FakeStamina* stamina = nullptr;
    engine::AudioSource* source = nullptr;
};

class Scene {
public:
    Scene() {
        world.addSystem<engine::AudioSystem>();
        auto& owner = world.createObject("LoadFiles");
        files = &owner.addComponent<content::LoadFiles>();
    }

    content::GameModSounds& sounds() { return files->SelectedMod.sounds; }

    world::RoomTemplates& addHub() {
        auto& object = world.createObject("Templates");
        object.setTag("Rooms");
        auto& line = world.createObject("PopupText").addComponent<engine::ui::Text>();
        auto& hidingSource = object.addComponent<engine::AudioSource>();
        hub = &object.addComponent<world::RoomTemplates>();
        hub->showText = &line;
        hub->stopHidingSource = &hidingSource;
        popup = &line;
        return *hub;
    }

    Player& addPlayer(engine::Vec3 at = {}) {
        auto& object = world.createObject("FPSController");
        object.setTag("Player");
        object.transform().setPosition(at);
        player.object = &object;
        player.source = &object.addComponent<engine::AudioSource>();
        player.health = &object.addComponent<FakeHealth>();
        player.stamina = &object.addComponent<FakeStamina>();
        return player;
    }

    engine::RecordingAudioBackend& audio() {
        return *world.system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>();
    }
    // Every clip started on an object so far, one-shots included, in order.
    std::vector<std::string> clipsStartedOn(std::string_view object) { return audio().clipsStartedOn(object); }
    std::vector<double> startTimesOf(std::string_view clipName) {
        std::vector<double> out;
        for (const auto& e : audio().events())
            if (e.kind == engine::AudioEvent::Kind::Start && e.clip == clipName) out.push_back(e.time);
        return out;
    }

    const std::string& shown() const { return popup->text; }
    // Runs until the world's game time reaches `seconds`.
    void runUntil(double seconds) {
        while (world.time().time + 1e-6 < seconds) world.step(engine::World::kHeadlessStep);
    }

    engine::World world;
    content::LoadFiles* files = nullptr;
    world::RoomTemplates* hub = nullptr;
    engine::ui::Text* popup = nullptr;
    Player player;
};

}  // namespace worldtest
