/*
 * Places small rooms made of tool records and runs their ids, then reads the effect from the
 * scene. The fixture gives each test one world with the room and a fake blink that records every
 * blackout in seconds, so a blink tool doubles as a probe for timers, watches and multi tools.
 * Tests call place first, then run an id, and let the world's clock move on where a tool works
 * over time or at the end of a frame.
 */
#include <gtest/gtest.h>

#include "content/lookup/resources_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/log.hpp"
#include "testkit/customrooms/room_file_writer.hpp"
#include "testkit/customrooms/room_scene.hpp"
#include "testkit/player/fake_player.hpp"

namespace {

using testkit::objectRecord;
using testkit::roomOfObjects;

struct Tools : ::testing::Test {
    engine::QuietStderr quiet;
    testkit::RoomScene scene;
    // Null until place has run, so a test must place its room before it reads the blackouts.
    testkit::FakeBlink* blink = nullptr;

    void place(const std::vector<std::string>& records) {
        scene.place(roomOfObjects(records));
        blink = &scene.world.createObject("Player").addComponent<testkit::FakeBlink>();
    }
    engine::Vec3 at(const std::string& name) const { return scene.child(name).transform().position(); }
    // Runs every matching entry the way a trigger would reach it by id; an exception from a tool
    // comes straight out to the test.
    void run(const std::string& id) { scene.rt().RunID(id); }
};

TEST_F(Tools, TheBlinkToolBlanksTheScreenForItsMillisecondsWithinBounds) {
    place({objectRecord("BLINKTOOL", "a", {"l", " 1500 "}), objectRecord("BLINKTOOL", "b", {"l", "2147483647"}),
           objectRecord("BLINKTOOL", "c", {"l", "-20"}), objectRecord("BlinkTOOL", "d", {"l", "100"})});
    for (const char* id : {"a", "b", "c", "d"}) run(id);
    // Four runs leave three blackouts: 1500 ms gives 1.5, the largest int is cut to 60, -20 is
    // raised to 0, and the kind spelled "BlinkTOOL" blanks nothing.
    EXPECT_EQ(blink->blackouts, (std::vector<float>{1.5f, 60.0f, 0.0f}));
    EXPECT_TRUE(scene.object("Tool(l)").activated);
}

TEST_F(Tools, FailingArgumentsEndThePassAndLeaveWhatWasDoneBefore) {
    // Three tools share the id "x" and the middle one has an unreadable time. The others lack a
    // setting altogether.
    place({objectRecord("BLINKTOOL", "x", {"a", "1000"}), objectRecord("BLINKTOOL", "x", {"b", "1.5"}),
           objectRecord("BLINKTOOL", "x", {"c", "3000"}), objectRecord("BLINKTOOL", "y", {"d"}),
           objectRecord("SOUNDTOOL", "s", {"e"})});
    EXPECT_THROW(run("x"), std::runtime_error);
    // Only the first tool's 1000 ms arrived; the third, with 3000, was never reached because the
    // second one threw.
    EXPECT_EQ(blink->blackouts, (std::vector<float>{1}));
    EXPECT_THROW(run("y"), std::runtime_error);
    EXPECT_THROW(run("s"), std::runtime_error);
    EXPECT_TRUE(scene.child("Tool(e)").getComponent<engine::AudioSource>());  // added before the missing setting was read
}

TEST_F(Tools, TheTimerRunsItsIdAfterItsDelayOnceAndAZeroDelayOnTheNextFrame) {
    place({objectRecord("TIMERTOOL", "t", {"l", "1500", "flash"}), objectRecord("TIMERTOOL", "now", {"l", "0", "flash"}),
           objectRecord("BLINKTOOL", "flash", {"f", "100"})});
    run("t");
    scene.world.runFor(1.45);
    // At 1.45 s the 1.5 s delay is still running; the next 0.1 s carries the clock past it.
    EXPECT_TRUE(blink->blackouts.empty());
    scene.world.runFor(0.1);
    EXPECT_EQ(blink->blackouts.size(), 1u);
    scene.world.runFor(3);
    EXPECT_EQ(blink->blackouts.size(), 1u);
    run("now");
    // Even with a delay of 0 the id does not run inside the call itself, so the count still stands
    // at 1 until a frame has passed.
    EXPECT_EQ(blink->blackouts.size(), 1u);
    scene.world.step(engine::World::kHeadlessStep);
    EXPECT_EQ(blink->blackouts.size(), 2u);
}

TEST_F(Tools, TheMultiToolRunsItsIdsInTurnAndACycleEndsItsPass) {
    // The setting after the name is skipped, and the ids begin with the one after it. In "short"
    // the id "one" sits in that skipped place, so running it adds no blackout.
    place({objectRecord("MULTITOOL", "m", {"l", "unread", "one", "two"}), objectRecord("BLINKTOOL", "one", {"a", "1000"}),
           objectRecord("BLINKTOOL", "two", {"b", "2000"}), objectRecord("MULTITOOL", "short", {"l", "one"}),
           objectRecord("MULTITOOL", "loop", {"l", "", "one", "loop"})});
    run("m");
    EXPECT_EQ(blink->blackouts, (std::vector<float>{1, 2}));
    run("short");
    EXPECT_EQ(blink->blackouts.size(), 2u);
    blink->blackouts.clear();
    EXPECT_THROW(run("loop"), std::runtime_error);
    // The outer pass counts towards the limit. "loop" starts at depth 1 and its "one" blinks at
    // depth 2, then once at each further depth up to the limit, which makes one blackout fewer
    // than the limit.
    EXPECT_EQ(blink->blackouts.size(), std::size_t(customrooms::RoomTemplate::kMaxNestedPasses - 1));
}

TEST_F(Tools, TeleportPutsTheLastMatchOfTheFirstIdOnTheSecondAndFailsWithoutIt) {
    // Both ids have two matches. The box named "second" has to move, and it has to land on the
    // later spot at x = 7, not on the early one at x = -9.
    place({objectRecord("TELEPORTTOOL", "tp", {"l", "box", "spot"}), objectRecord("TELEPORTTOOL", "lost", {"m", "box", "none"}),
           objectRecord("Trigger", "box", {"first"}, {1, 0, 0}), objectRecord("Trigger", "box", {"second"}, {2, 0, 0}),
           objectRecord("Trigger", "spot", {"early"}, {-9, 0, 0}), objectRecord("Trigger", "spot", {"spot"}, {7, 1, 3}, {0, 45, 0})});
    EXPECT_THROW(run("lost"), std::runtime_error);
    // The missing target is noticed before anything moves, so the box still stands at 2.
    EXPECT_EQ(at("Trigger(second)").x, 2);
    run("tp");
    EXPECT_EQ(at("Trigger(second)").x, 7);
    EXPECT_EQ(at("Trigger(first)").x, 1);
    // The spot is turned by 45 degrees, which would give a w of about 0.92. The absolute value is
    // taken because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::fabs(scene.child("Trigger(second)").transform().rotation().w), 1, 1e-6);  // only the place changes
}

TEST_F(Tools, DestroyTakesTheFirstOfTheIdAndASecondRunOnItFails) {
    place({objectRecord("DESTROYTOOL", "d", {"l", "box"}), objectRecord("Trigger", "box", {"first"}),
           objectRecord("Trigger", "box", {"second"})});
    run("d");
    // The destroyed object leaves the room at the end of the frame, so a step is needed before
    // looking for it.
    scene.world.step(engine::World::kHeadlessStep);
    EXPECT_FALSE(scene.room->transform().find("Trigger(first)"));
    // The id still leads to the first entry, whose object is gone. The tool fails there and does
    // not move on to the second box.
    EXPECT_THROW(run("d"), std::runtime_error);
    EXPECT_TRUE(scene.room->transform().find("Trigger(second)"));
    EXPECT_THROW(run("box"), std::runtime_error);  // the entry stays in the list and still answers its id
}

TEST_F(Tools, SoundToolsAddSourcesAndStopSoundStopsTheFirstWithOne) {
    // The id "radio" is shared by a trigger without an audio source and the sound tool, so the
    // stop tool has to pass over the trigger to reach the one that has a source.
    place({objectRecord("Trigger", "radio", {"silent"}), objectRecord("SOUNDTOOL", "radio", {"l", "", "false"}),
           objectRecord("SOUNDTOOL", "hum", {"h", "", "yes"}), objectRecord("STOPSOUNDTOOL", "stop", {"s", "radio"})});
    run("radio");
    run("hum");
    auto* radio = scene.child("Tool(l)").getComponent<engine::AudioSource>();
    ASSERT_TRUE(radio);
    // The third setting decides looping: "false" turns it off, while "yes" counts as on.
    EXPECT_FALSE(radio->loop());
    EXPECT_TRUE(scene.child("Tool(h)").getComponent<engine::AudioSource>()->loop());
    radio->play();
    run("stop");
    EXPECT_FALSE(radio->isPlaying());
}

TEST_F(Tools, TheDistanceWatchFiresOnceWhenItsComparisonHoldsAndAgainOnlyAfterAnotherRun) {
    // The spaces around the ids and the bound must not matter. The two triggers start 1 apart,
    // short of the required 3.
    place({objectRecord("DISTANCETOOL", "watch", {"l", " a , b >= 3 ", "flash"}), objectRecord("Trigger", "a", {"a"}),
           objectRecord("Trigger", "b", {"b"}, {1, 0, 0}), objectRecord("BLINKTOOL", "flash", {"f", "100"})});
    run("watch");
    scene.world.runFor(1);
    EXPECT_TRUE(blink->blackouts.empty());
    scene.child("Trigger(b)").transform().setPosition({5, 0, 0});
    scene.world.runFor(1);
    EXPECT_EQ(blink->blackouts.size(), 1u);
    // Firing switches the watch off. The triggers stay 5 apart, so without this it would fire
    // again at its next check.
    EXPECT_FALSE(scene.object("Tool(l)").activated);
    run("watch");
    scene.world.runFor(0.3);
    EXPECT_EQ(blink->blackouts.size(), 2u);
}

TEST_F(Tools, AWatchWithoutTwoIdsFailsAtItsRunAndOneWithTheSameIdTwiceNeverFires) {
    engine::LogCapture log;
    place({objectRecord("DISTANCETOOL", "nocomma", {"l", "a >= 3", "flash"}),
           objectRecord("DISTANCETOOL", "noop", {"m", "a,b", "flash"}), objectRecord("DISTANCETOOL", "same", {"n", "a,a<9", "flash"}),
           objectRecord("Trigger", "a", {"a"}), objectRecord("BLINKTOOL", "flash", {"f", "100"})});
    EXPECT_THROW(run("nocomma"), std::runtime_error);
    EXPECT_THROW(run("noop"), std::runtime_error);
    // The run itself succeeds. The distance from an object to itself would be 0, which is below 9,
    // yet the check fails and nothing fires.
    run("same");
    scene.world.runFor(2);
    EXPECT_TRUE(blink->blackouts.empty());
    EXPECT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);  // the failing check says so once, not five times a second
}

TEST_F(Tools, TheMoveToolCarriesItsObjectAtItsSpeedUntilWithinHalfAUnit) {
    place({objectRecord("MOVETOOL", "go", {"l", "box", "goal", "10"}), objectRecord("MOVETOOL", "away", {"m", "box", "goal", "-10"}),
           objectRecord("Trigger", "box", {"box"}), objectRecord("Trigger", "goal", {"goal"}, {2, 0, 0})});
    // A negative speed carries the object straight away from its target.
    run("away");
    scene.world.runFor(0.15);
    // The first move comes only after 0.2 s, so at 0.15 s the box has not stirred.
    EXPECT_EQ(at("Trigger(box)").x, 0);
    scene.world.runFor(0.1);
    EXPECT_NEAR(at("Trigger(box)").x, -10 * engine::World::kHeadlessStep, 1e-4);  // one frame's step at each 0.2 s call
    // Switched off by hand, because with a negative speed it would keep carrying the box away
    // while "go" pulls it towards the goal.
    scene.object("Tool(m)").activated = false;

    run("go");
    scene.world.runFor(10);
    // The goal is at x = 2 and the tool stops within half a unit, so any resting place from 1.5 to
    // 2 is right.
    EXPECT_GE(at("Trigger(box)").x, 1.5f);
    EXPECT_LE(at("Trigger(box)").x, 2.0f);
    EXPECT_FALSE(scene.object("Tool(l)").activated);
    const float arrived = at("Trigger(box)").x;
    scene.world.runFor(1);
    EXPECT_EQ(at("Trigger(box)").x, arrived);
}

TEST_F(Tools, TheSpawnToolPlacesACatalogueTemplateWhereItStandsButNeverThePlayer) {
    // "CRATE" has to find the template named "crate", so the lookup ignores case.
    place({objectRecord("SPAWNNPCTOOL", "spawn", {"l", "CRATE"}, {3, 0, 4}), objectRecord("SPAWNNPCTOOL", "player", {"m", "fps"}),
           objectRecord("SPAWNNPCTOOL", "none", {"n", "nothing"})});
    auto& catalogue = scene.world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
    catalogue.Objects.push_back(engine::makeTemplate("crate", [](engine::GameObject&) {}));
    // The Player tag on the template's root is what marks it as the player here.
    catalogue.Objects.push_back(engine::makeTemplate("fps", [](engine::GameObject& root) { root.setTag("Player"); }));
    run("spawn");
    engine::GameObject* crate = scene.world.find("crate(Clone)");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->transform().position().z, 4);
    // The copy stands free in the world at the tool's position and is not a child of the room.
    EXPECT_FALSE(crate->transform().parent());
    EXPECT_THROW(run("player"), std::runtime_error);
    EXPECT_THROW(run("none"), std::runtime_error);
}

}  // namespace
