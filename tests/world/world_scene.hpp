/*
 * Supplies a world that tests assemble in steps: the Scene constructor adds the audio system and
 * the content owner, and addHub and addPlayer add the rest where a test needs it. Code under test
 * calls the fakes through their service interfaces, and the tests then read the fakes' public
 * fields. Sound is checked the same way, from the events the recording audio backend has
 * collected. The raw pointers in Scene and Player only refer to objects in the world, and those
 * set by addHub and addPlayer are null until then.
 */
#pragma once
// A small game scene for the world-state tests: the content owner with named
// clips, the hub with its pop-up line, and stand-ins for the player's and other
// subsystems' components, which record what the world layer asks of them.
#include <string>
#include <utility>
#include <vector>

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "world/room_templates.hpp"
#include "world/services/creatures.hpp"
#include "world/services/custom_rooms.hpp"
#include "world/services/devices.hpp"
#include "world/services/frontend.hpp"
#include "world/services/items.hpp"
#include "world/services/player.hpp"
#include "world/services/room_events.hpp"
#include "world/services/save.hpp"
#include "world/services/story.hpp"

namespace worldtest {

// A silent clip of the given length.
inline engine::AudioClipPtr clip(std::string name, float seconds = 1.0f) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = std::move(name);
    c->frequency = 1000;
    // At 1000 samples a second one sample lasts a millisecond. Adding 0.5 before the cast rounds
    // to the nearest count instead of cutting down, so 0.25 s gives 250 samples.
    c->samples.assign(static_cast<std::size_t>(seconds * 1000.0f + 0.5f), 0.0f);
    return c;
}

// Only notes each call; no health value changes, so a test reads the amounts and texts asked for.
struct FakeHealth : world::HealthService {
    std::vector<std::pair<float, std::string>> hits;
    void ChangeHealth(float amount, const std::string& text) override { hits.emplace_back(amount, text); }
};
struct FakeStamina : world::StaminaService {
    // Unlike the fakes that merely record, this one also applies the new maximum. m is cut down to
    // it but never raised: with a maximum of 4, an m of 10 becomes 4 and an m of 3 stays 3.
    std::vector<int> changes;
    void ChangeMaxStamina(int value) override {
        changes.push_back(value);
        maxStamina = value;
        if (m > value) m = value;
    }
};
// Fakes with an empty body add nothing of their own; they let a test attach the service as a
// component and use its inherited fields.
struct FakeHeartbeat : world::HeartbeatService {};
struct FakeBlink : world::BlinkService {
    std::vector<float> blackouts;
    void EnableBlackScreenForTime(float seconds) override { blackouts.push_back(seconds); }
};
struct FakeShake : world::ScreenShakeService {
    // Holds the game time of the call with its arguments, so a test can check when a shake was
    // asked for and not only how strong it was.
    struct Shake {
        double at;
        float amount, duration;
    };
    std::vector<Shake> shakes;
    void ShakeCamera(float amount, float duration) override {
        shakes.push_back({world().time().time, amount, duration});
    }
};
struct FakeMotionBlur : world::MotionBlurService {
    // Counts calls, so a repeated one shows up where a flag would hide it.
    int inPD = 0;
    void InPD() override { ++inPD; }
};
struct FakeAnimTest : world::AnimTestService {
    std::vector<float> rolls;
    void ChangeRotation(float roll) override { rolls.push_back(roll); }
};
struct FakeController : world::FirstPersonControllerService {};
struct FakeItemsStatus : world::ItemsStatusService {};
struct FakeAchievements : world::AchievementsService {
    std::vector<std::string> granted;
    void GetAchievement(const std::string& id) override { granted.push_back(id); }
};
struct FakeSettings : world::SettingsService {};
struct FakeSave : world::SaveLoadService {};
struct FakeElevator : world::ElevatorService {};
struct FakeDoor : world::DoorScriptService {
    std::vector<bool> uses;  // the forced flag of every use
    void UseDoor(bool forced) override { uses.push_back(forced); }
};
struct FakeTesthand : world::TesthandService {};
struct FakeLever : world::LeverService {};
struct FakeLeverRay : world::LeverRayService {};
struct FakeStatue : world::ZEV173AIService {};
struct FakeOldCreature : world::ZEV106AIService {};
struct FakeLevelObject : world::LevelObjectService {};
struct FakeRoomEvent : world::RoomEventService {
    // Set by the test and reported unchanged by eventRunning().
    bool running = false;
    bool eventRunning() const override { return running; }
};
struct FakeGuard : world::IntroGuardService {
    // Game times of the calls, in order.
    std::vector<double> comms;
    void Comm() override { comms.push_back(world().time().time); }
};
struct FakeIntroDoor : world::IntroDoorService {
    int closes = 0;
    // Copies needtoclose at the moment of the call, since the caller may change it afterwards.
    // Each further call overwrites it, so it describes the latest close only.
    bool neededToCloseWhenClosed = false;
    void Close() override {
        ++closes;
        neededToCloseWhenClosed = needtoclose;
    }
};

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
        // audio() dereferences this system without a check, so it has to be added before any test
        // asks for recorded sounds.
        world.addSystem<engine::AudioSystem>();
        auto& owner = world.createObject("LoadFiles");
        files = &owner.addComponent<content::LoadFiles>();
    }

    // Returns a reference into the content owner, so clips assigned through it are the ones found
    // under SelectedMod.
    content::GameModSounds& sounds() { return files->SelectedMod.sounds; }

    // Wires by hand the text line and the audio source that the hub holds as pointers. Call it
    // before shown() or any use of hub.
    world::RoomTemplates& addHub() {
        auto& object = world.createObject("Templates");
        object.setTag("Rooms");
        auto& line = world.createObject("PopupText").addComponent<engine::ui::Text>();
        auto& hidingSource = object.addComponent<engine::AudioSource>();
        hub = &object.addComponent<world::RoomTemplates>();
        hub->showText = &line;
        hub->stopHidingSource = &hidingSource;
        // The same object as the hub's showText, so shown() reads what is written to that line.
        popup = &line;
        return *hub;
    }

    // Fills the one Player record and returns it. A second call would add another object tagged
    // Player and point the record at that one.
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
    std::vector<std::string> clipsStartedOn(std::string_view object) {
        // Compares by object name, so objects sharing a name are reported together; for the player
        // the name is "FPSController". Events other than starts are skipped.
        std::vector<std::string> out;
        for (const auto& e : audio().events())
            if (e.kind == engine::AudioEvent::Kind::Start && e.object == object) out.push_back(e.clip);
        return out;
    }
    // Matches the clip on any object, by the full name given to clip(), including an extension
    // such as ".mp3".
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

    // Owns the objects that the pointers below refer to, so they must not be used once their
    // object has been destroyed.
    engine::World world;
    content::LoadFiles* files = nullptr;
    world::RoomTemplates* hub = nullptr;
    engine::ui::Text* popup = nullptr;
    Player player;
};

}  // namespace worldtest
