// A new game with the menu's "Play the intro" on, from the menu to the
// facility, over the built-in content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "facility_run.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/ui/toggle.hpp"
#include "frontend/play/wake_up.hpp"
#include "devices/scripted_triggers.hpp"
#include "story/game_scene_parts.hpp"
#include "player/health.hpp"
#include "story/intro/guard_detect.hpp"
#include "story/intro/intro_door.hpp"
#include "story/intro/intro_guard.hpp"
#include "story/intro/scientist_walk.hpp"
#include "story/intro/zev173_event.hpp"
#include "world/intro/trigger_behind_door.hpp"
#include "world/room_templates.hpp"

namespace {

using frontendtest::FacilityRun;

engine::Vec3 flatten(engine::Vec3 v) { return {v.x, 0, v.z}; }
float flat(engine::Vec3 v) { return flatten(v).magnitude(); }

struct IntroRun : FacilityRun {
    std::vector<std::string> statuses;

    // Heard: with the built-in clips and a recording of what sounds.
    explicit IntroRun(bool heard = false) : FacilityRun(heard) {
        if (heard) world.addSystem<engine::AudioSystem>();
        startUp();
        if (auto* menu = world.findObjectOfType<frontend::GameStart>()) menu->intro->setIsOn(true);
        statuses = newGame("opening", "42");
    }
    world::RoomTemplates& hub() const { return *world.findObjectOfType<world::RoomTemplates>(true); }
    engine::Vec3 playerAt() const { return player()->transform().position(); }
    // Puts the player on the floor it stands on, at a point of the opening.
    void moveTo(engine::Vec3 at) {
        player()->transform().setPosition({at.x, playerAt().y, at.z});
        world.runFrames(2);
    }
    // The clips started on a scene object, in order.
    std::vector<std::string> heardOn(std::string_view object) const {
        return world.system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>()->clipsStartedOn(object);
    }
    static bool holds(const std::vector<std::string>& clips, std::string_view part) {
        return std::any_of(clips.begin(), clips.end(), [&](const std::string& c) { return c.find(part) != std::string::npos; });
    }
    float bloodloss() const { return the<player::Health>().Bloodloss; }
    // From the wake-up to the corridor, once the cell has opened.
    void outOfTheCell() {
        tap();
        world.runFor(38.0);
        moveTo(the<world::TriggerBehindDoor>().transform().position());
    }
    template <class T>
    T& the() const {
        T* found = world.findObjectOfType<T>(true);
        if (!found) throw std::runtime_error("the opening has no such part");
        return *found;
    }
};

TEST(OpeningRun, TheIntroLoadsAndThePlayerWakesUpInTheCell) {
    IntroRun game;
    ASSERT_EQ(game.contentError, "");
    ASSERT_FALSE(game.screen()->failed()) << game.status();
    ASSERT_TRUE(game.screen()->WaitForPlayer);
    game.tap();
    game.world.runFor(1.0);
    ASSERT_NE(game.player(), nullptr);
    EXPECT_TRUE(game.player()->activeInHierarchy());
    EXPECT_TRUE(game.hub().intro);
    EXPECT_FALSE(game.hub().Generator->activeSelf()) << "the facility waits while the opening plays";
    const engine::Vec3 cell = story::kIntroAt;
    EXPECT_LT(engine::distance(game.playerAt(), cell), 12.0f) << "the player wakes in the opening's cell";
    game.world.runFor(8.0);
    EXPECT_EQ(game.hub().showText->text, frontend::WakeUp::kFirstTask);
}

TEST(OpeningRun, FromTheCellBehindTheEscortIntoTheStatuesChamberAndOnIntoTheFacility) {
    IntroRun game(true);
    ASSERT_TRUE(game.screen()->WaitForPlayer) << game.status();
    game.tap();
    auto& door = game.the<story::IntroDoor>();
    auto& guard = game.the<story::IntroGuard>();
    auto& scene = game.the<story::ZEV173Event>();
    const engine::Vec3 shut = door.transform().position();
    const engine::Vec3 beforeTheChamber = game.the<devices::TriggerDoor>().transform().position();
    const engine::Vec3 entry = game.the<devices::BlastDoorTrigger>().transform().position();
    game.world.runFor(30.0);
    EXPECT_LT(engine::distance(door.transform().position(), shut), 0.01f) << "the cell stays shut through its count-down";
    game.world.runFor(8.0);
    EXPECT_LT(engine::distance(door.transform().position(), door.target->transform().position()), 0.05f);

    // Out of the cell: the door slams shut behind the player and the escort starts.
    game.moveTo(game.the<world::TriggerBehindDoor>().transform().position());
    EXPECT_FALSE(door.needtoopen);
    // Bounded by frames, not by game time: a player shot dead stops the clock.
    for (int i = 0; i < 2000 && !guard.doc173->activeSelf(); ++i)
        game.moveTo(guard.transform().position() + engine::Vec3{0, 0, 2});
    ASSERT_TRUE(guard.doc173->activeSelf()) << "the guard holds out the document at the end of its route";
    EXPECT_TRUE(IntroRun::holds(game.heardOn("Guard1Figure"), "Step")) << "the guard's steps sound as it walks";
    EXPECT_TRUE(IntroRun::holds(game.heardOn("PostGuard"), "Music"));
    EXPECT_GT(engine::distance(guard.transform().position(), guard.Waypoints.front()->transform().position()), 3.0f);
    // The player takes it as any item lying in reach: under the pick-up hand, with a tap of the use key.
    engine::GameObject* paper = guard.doc173.get();
    game.moveTo(paper->transform().position() + engine::Vec3{0, 0, 1});
    for (int i = 0; i < 200 && game.hub().usehand.get() != paper; ++i) game.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(game.hub().usehand.get(), paper);
    game.input->pressKey(engine::KeyCode::E);
    game.world.step(engine::World::kHeadlessStep);
    game.input->releaseKey(engine::KeyCode::E);
    game.world.runFrames(2);
    EXPECT_FALSE(guard.doc173) << "the document is in the player's hands";

    // Before the chamber the guards go and the test begins; the player walks in.
    game.moveTo(beforeTheChamber);
    EXPECT_FALSE(guard.gameObject().activeSelf());
    game.world.runFor(3.0);
    EXPECT_EQ(game.bloodloss(), 0) << "the post let the escorted player by";
    // Standing in the doorway while the subjects walk in, the player is taken in once they are.
    game.moveTo(entry);
    game.world.runFor(16.0);
    EXPECT_TRUE(scene.entered);

    // The chamber is carried into the facility: the facility's statue stands where the chamber's was left.
    for (int i = 0; i < 2000 && !scene.guardDead; ++i) game.world.step(engine::World::kHeadlessStep);
    ASSERT_TRUE(scene.guardDead);
    const engine::GameObject* statue = game.world.findWithTag("zev173");
    ASSERT_NE(statue, nullptr);
    EXPECT_LT(flat(statue->transform().position() - scene.transform().position()), 0.1f)
        << "the facility's statue waited on its marker under the chamber's";
    const float apart = flat(scene.transform().position() - game.playerAt());
    for (int i = 0; i < 2000 && game.hub().intro; ++i) game.world.step(engine::World::kHeadlessStep);

    // Handed over: the facility is back, the player stands in its start room and the outbreak has begun.
    ASSERT_FALSE(game.hub().intro);
    EXPECT_TRUE(game.hub().Generator->activeSelf());
    const engine::GameObject* marker = game.world.findWithTag("ToTeleport");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(engine::distance(game.playerAt(), marker->transform().position()), 12.0f);
    EXPECT_FALSE(scene.gameObject().activeInHierarchy());

    // The player, still facing the statue as the chamber left them, keeps looking at it and lives.
    const engine::Transform& eye = game.player()->getComponentInChildren<engine::Camera>()->transform();
    game.world.runFor(0.5);
    const engine::Vec3 lightsBack = statue->transform().position();
    for (int second = 0; second < 5; ++second) {
        EXPECT_LT(engine::distance(statue->transform().position(), lightsBack), 0.01f) << "seen, it stands still";
        const engine::Vec3 toStatue = statue->transform().position() - game.playerAt();
        const float near = flat(toStatue);
        EXPECT_GT(engine::dot(flatten(eye.forward()).normalized(), flatten(toStatue).normalized()), 0.9f)
            << "in front of the player, " << second << " s after the hand-over";
        // Only the hand-over's dark lets it come closer, and not within its reach.
        EXPECT_LE(near, apart + 0.1f);
        EXPECT_GT(near, creatures::ZEV173AI::kKillReach + 0.5f);
        EXPECT_FALSE(game.the<player::Health>().dead()) << second << " s after the hand-over";
        game.world.runFor(1.0);
    }
}

TEST(OpeningRun, AheadOfTheEscortTheScientistShutsHimselfInAndThePostShootsThePlayer) {
    IntroRun game(true);
    ASSERT_TRUE(game.screen()->WaitForPlayer) << game.status();
    game.outOfTheCell();
    auto& scientist = game.the<story::ScientistWalk>();
    ASSERT_TRUE(scientist.door && scientist.door->opened) << "the office stands open";

    // Passing the office: its scientist goes to his door and shuts it.
    game.moveTo(scientist.transform().position());
    game.world.runFor(3.0);
    EXPECT_FALSE(scientist.door->opened);
    EXPECT_LT(engine::distance(scientist.scientist->transform().position(), scientist.point->transform().position()), 1.0f);

    // On past the post before the escort sets off: the guard there calls out, takes aim and fires.
    auto& post = game.the<story::GuardDetect>();
    game.moveTo(post.transform().position() + engine::Vec3{-2, 0, 0});
    EXPECT_EQ(game.bloodloss(), 0) << "the guard takes aim first";
    game.world.runFor(2.5);
    EXPECT_GT(game.bloodloss(), 0);
    const std::vector<std::string> heard = game.heardOn("PostGuard");
    EXPECT_TRUE(IntroRun::holds(heard, "Music"));
    EXPECT_TRUE(IntroRun::holds(heard, "PlayerEscape"));
    EXPECT_TRUE(IntroRun::holds(heard, "Gunshot"));
}

}  // namespace
