#pragma once
// A play scene for the story's tests: the door scene's hub, player and doors,
// the story's clips by name, the end screen with its ending clips, the
// achievements and the player's shake and fog stand-ins.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "frontend/play/end_screen.hpp"
#include "testkit/devices/door_scene.hpp"
#include "testkit/squad/fake_squad.hpp"

namespace storytest {

using namespace testkit;
using worldtest::clip;

struct StoryScene : devices::fixture::DoorScene {
    frontend::EndScreen* end = nullptr;
    engine::GameObject* endShown = nullptr;  // active once the end screen shows
    FakeAchievements* achievements = nullptr;
    FakeShake* shake = nullptr;
    FakeController* controller = nullptr;
    engine::BoxCollider* playerBody = nullptr;

    StoryScene() {
        sounds().endings = {clip("EndingA1"), clip("EndingA2"), clip("EndingB3"), clip("EndingB2")};
        sounds().gateA = {clip("106Escape", 40), clip("106Retreat"), clip("Bell1"), clip("Bell2"), clip("CI"),
                          clip("Franklin"), clip("HIDTurret"), clip("STOPRIGHTTHERE")};
        sounds().gateB = {clip("682Battle"), clip("AlphaWarheadsFail"), clip("DetonatingAlphaWarheads"),
                          clip("Gunshot"), clip("Nuke1"), clip("Nuke2"), clip("PlayerDetect"), clip("Siren", 60)};
        sounds().Music = {clip("GateB1"), clip("GateB2")};
        sounds().Gunshot2SFX = clip("Gunshot2");
        sounds().ZEV079 = {clip("GateB", 3), clip("Speech", 20)};
        auto& endObject = world.createObject("EndScreen");
        end = &endObject.addComponent<frontend::EndScreen>();
        end->endSound = &endObject.addComponent<engine::AudioSource>();
        endShown = &world.createObject("ES");
        endShown->setActive(false);
        end->ES = endShown;
        end->input = &world.createObject("input");
        achievements = &world.createObject("Achievements").addComponent<FakeAchievements>();
        shake = &player.object->addComponent<FakeShake>();
        controller = &player.object->addComponent<FakeController>();
        playerBody = &player.object->addComponent<engine::BoxCollider>();
    }

    // The ending whose clip the end screen played, once it has.
    std::optional<int> endingPlayed() {
        const std::vector<std::string> names{"EndingA1", "EndingA2", "EndingB3", "EndingB2"};
        for (const std::string& c : clipsStartedOn("EndScreen"))
            for (int i = 0; i < 4; ++i)
                if (c == names[static_cast<std::size_t>(i)]) return i;
        return std::nullopt;
    }
    // Steps until the end screen shows (or the limit passes); the game time then.
    double runUntilEndScreen(double limit) {
        while (!endShown->activeSelf() && world.time().time < limit) world.step(engine::World::kHeadlessStep);
        return world.time().time;
    }
    engine::GameObject& point(const char* name, engine::Vec3 at) {
        auto& o = world.createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    engine::AudioSource& source(const char* name) { return world.createObject(name).addComponent<engine::AudioSource>(); }
};

}  // namespace storytest
