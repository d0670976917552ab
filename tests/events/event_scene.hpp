#pragma once
// A room with a scripted event for the event tests: the content owner with
// named silent clips of chosen lengths, a player tagged "Player" with the
// test kit's stand-ins for its condition and a sound source, and a room whose
// inactive event object holds the parts a script's fitter looks for by name.
#include <memory>
#include <string>
#include <vector>

#include "content/lookup/load_files.hpp"
#include "testkit/silent_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/engine.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"
#include "testkit/customrooms/fake_customrooms.hpp"
#include "testkit/frontend/fake_frontend.hpp"
#include "testkit/player/fake_player.hpp"

namespace eventtest {

using engine::Vec3;

using testkit::clip;

class Scene {
public:
    explicit Scene(std::string roomName = "room") {
        world.addSystem<engine::AudioSystem>();
        files = &world.createObject("LoadFiles").addComponent<content::LoadFiles>();
        player = &world.createObject("Player");
        player->setTag("Player");
        health = &player->addComponent<testkit::FakeHealth>();
        blink = &player->addComponent<testkit::FakeBlink>();
        shake = &player->addComponent<testkit::FakeShake>();
        blur = &player->addComponent<testkit::FakeMotionBlur>();
        playerSource = &player->addComponent<engine::AudioSource>();
        achievements = &world.createObject("Achievements").addComponent<testkit::FakeAchievements>();
        room = &world.createObject(std::move(roomName));
        lv = &room->addComponent<testkit::FakeLevelObject>();
        lv->room = true;
        lv->ObjectID = room->name();
        event = &room->createChild("Event");
        event->setActive(false);
        lv->Event = event;
    }

    content::GameModSounds& sounds() { return files->SelectedMod.sounds; }

    engine::AudioSource& addSound(const std::string& name) {
        engine::GameObject& o = event->createChild(name);
        return o.addComponent<engine::AudioSource>();
    }
    engine::GameObject& addPart(const std::string& name, Vec3 at = {}, bool shown = true) {
        engine::GameObject& o = event->createChild(name);
        o.transform().setPosition(at);
        o.setActive(shown);
        return o;
    }

    // Adds the script to the event object as the built-in rooms do; the event stays inactive.
    template <class T>
    T& fit(const events::EventScript& script) {
        script.fit(*event, *room);
        T* made = event->getComponent<T>();
        made->lv = lv;
        return *made;
    }
    void activate() { event->setActive(true); }

    engine::RecordingAudioBackend& audio() {
        return *world.system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>();
    }
    int starts(std::string_view clipName) { return audio().starts(clipName); }

    engine::World world;
    content::LoadFiles* files = nullptr;
    engine::GameObject* player = nullptr;
    testkit::FakeHealth* health = nullptr;
    testkit::FakeBlink* blink = nullptr;
    testkit::FakeShake* shake = nullptr;
    testkit::FakeMotionBlur* blur = nullptr;
    engine::AudioSource* playerSource = nullptr;
    testkit::FakeAchievements* achievements = nullptr;
    engine::GameObject* room = nullptr;
    testkit::FakeLevelObject* lv = nullptr;
    engine::GameObject* event = nullptr;
};

}  // namespace eventtest
