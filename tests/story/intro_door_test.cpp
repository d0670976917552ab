/*
 * Checks the cell door's count-down, its slide between two marks and its single call to the escort
 * guard. CellDoor puts the door on a leaf with its own audio source, so the sounds can be read
 * back by the object's name. Tests either let the 35 s count run out or call Close() with the
 * needtoclose and needtoopen flags set by hand, then compare the leaf's x and the clips heard.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "intro_scene.hpp"
#include "story/intro/intro_door.hpp"
#include "story/intro/intro_guard.hpp"

using namespace storytest;

namespace {

// The cell's sliding leaf, 2 units from its open place, and the escort guard it calls.
struct CellDoor : IntroScene {
    story::IntroDoor* door = nullptr;
    story::IntroGuard* guard = nullptr;
    engine::GameObject* blocker = nullptr;

    CellDoor() {
        auto& leaf = world.createObject("CellDoor");
        leaf.addComponent<engine::AudioSource>();
        door = &leaf.addComponent<story::IntroDoor>();
        // The leaf starts on the shut mark at x 0, so leafX() reads directly as how far it has
        // opened, up to 2.
        door->target = &point("Open", {2, 0, 0});
        door->target2 = &point("Shut", {0, 0, 0});
        blocker = &world.createObject("Blocker");
        blocker->setActive(false);
        door->collider = blocker;
        auto& body = guardBody("Guard", {0, 0, 5});
        guard = &body.addComponent<story::IntroGuard>();
        guard->CommunicationSource = body.getComponent<engine::AudioSource>();
        guard->timer = 1000;  // no refusal lines in these tests
        door->guard1 = guard;
    }
    float leafX() const { return door->transform().position().x; }
};

TEST(IntroDoor, TheApproachIsHeardAt24SecondsAndTheDoorOpensAt35CallingThePlayerOut) {
    CellDoor s;
    const double t0 = s.world.time().time;
    s.runUntil(t0 + 40);
    const std::vector<double> approach = s.startTimesOf("BeforeDoorOpen");
    ASSERT_EQ(approach.size(), 1u);
    EXPECT_NEAR(approach[0] - t0, 24, 0.05);
    const std::vector<std::string> heard = s.heardOn("CellDoor");
    // rfind from position 0 matches only at the start of a name, so any DoorOpen variant counts
    // but BeforeDoorOpen does not.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& c) { return c.rfind("DoorOpen", 0) == 0; }),
              1);
    const std::vector<double> called = s.startTimesOf("ExitCell");
    ASSERT_EQ(called.size(), 1u) << "the guard is told once";
    EXPECT_NEAR(called[0] - t0, 35, 0.05);
    EXPECT_NEAR(s.leafX(), 2, 1e-4) << "slid all the way at one unit a second";
    // The door lets go of its guard once it has called him.
    EXPECT_FALSE(s.door->guard1);
}

TEST(IntroDoor, ACountDownSetShortPlaysTheApproachOnTheFirstFrame) {
    CellDoor s;
    // The approach is due at 24 s of 35, which is with 11 s left, so a count set to 11 is due at
    // once.
    s.door->Timer = 11;
    s.world.runFrames(1);
    EXPECT_EQ(s.startTimesOf("BeforeDoorOpen").size(), 1u);
}

TEST(IntroDoor, ShutBeforeItsTimeItStillSoundsItsOpeningButNeitherMovesNorCallsTheGuard) {
    CellDoor s;
    s.door->Close();
    EXPECT_TRUE(s.blocker->activeSelf());
    const double t0 = s.world.time().time;
    // One second past the opening time, when a door free to move would already stand about 1 unit
    // open.
    s.runUntil(t0 + 36);
    const std::vector<std::string> heard = s.heardOn("CellDoor");
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& c) { return c.rfind("DoorOpen", 0) == 0; }),
              1);
    EXPECT_TRUE(s.startTimesOf("ExitCell").empty());
    EXPECT_FLOAT_EQ(s.leafX(), 0);
}

TEST(IntroDoor, ClosingSoundsOnceAndOnlyWhenTheShuttingWasAskedFirst) {
    CellDoor s;
    auto closings = [&] {
        const std::vector<std::string> heard = s.heardOn("CellDoor");
        return std::count_if(heard.begin(), heard.end(), [](const std::string& c) { return c.rfind("DoorClose", 0) == 0; });
    };
    s.door->Close();
    s.world.runFrames(1);
    EXPECT_EQ(closings(), 0) << "not asked to shut yet";
    s.door->needtoclose = true;
    // Close() is called again on each frame, as a caller that keeps asking would, and must still
    // give a single sound.
    for (int frame = 0; frame < 5; ++frame) {
        s.door->Close();
        s.world.runFrames(1);
    }
    EXPECT_EQ(closings(), 1);
}

TEST(IntroDoor, ShutWhileSlidingOpenItStopsAndSlidesBackFromWhereItIs) {
    CellDoor s;
    const double t0 = s.world.time().time;
    // The slide starts at 35 s at one unit a second, so the leaf is near x 1 here, clear of both
    // ends.
    s.runUntil(t0 + 36);
    const float reached = s.leafX();
    ASSERT_GT(reached, 0.5f);
    ASSERT_LT(reached, 1.5f);
    // Both flags are set before Close(), since without needtoclose the call makes no closing
    // sound.
    s.door->needtoopen = false;
    s.door->needtoclose = true;
    s.door->Close();
    s.world.runFrames(1);
    EXPECT_LT(s.leafX(), reached);
    s.runUntil(t0 + 40);
    EXPECT_FLOAT_EQ(s.leafX(), 0) << "back at the shut place, never opening again";
}

}  // namespace
