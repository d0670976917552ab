/*
 * Runs the room's two levers through game time and checks when the AW and OW flags take up their
 * angles. The tests build a WarheadRoom with chosen lever angles, run to a moment counted from its
 * start time, then read the flags. Checks stand 0.1 seconds either side of the expected polls, at
 * 5 and 15 seconds.
 */
#include <gtest/gtest.h>

#include "devices/lever.hpp"
#include "story/warhead_room.hpp"
#include "story_scene.hpp"

using namespace storytest;

namespace {

struct WarheadRoom : StoryScene {
    story::room2nuclear* room = nullptr;
    devices::Lever* alpha = nullptr;
    devices::Lever* omega = nullptr;
    double started = 0;

    // The levers are turned and wired before the single frame at the end, so the room never runs a
    // frame without them.
    WarheadRoom(float alphaAt, float omegaAt) {
        auto& o = world.createObject("room2nuke");
        alpha = &o.createChild("AWLever").addComponent<devices::Lever>();
        omega = &o.createChild("OWLever").addComponent<devices::Lever>();
        alpha->SetAngle(alphaAt);
        omega->SetAngle(omegaAt);
        room = &o.addComponent<story::room2nuclear>();
        room->AWLever = alpha;
        room->OWLever = omega;
        started = world.time().time;
        world.runFrames(1);
    }
};

TEST(WarheadRoom, TheFlagsFollowTheLeversAtThePollsFiveSecondsInAndEveryTenAfter) {
    WarheadRoom s(90, -90);
    s.runUntil(s.started + 4.9);
    EXPECT_FALSE(s.room->AWEnabled) << "until the first poll the flags keep their starting values";
    s.runUntil(s.started + 5.1);
    EXPECT_TRUE(s.room->AWEnabled);
    EXPECT_FALSE(s.room->OWEnabled);
    s.alpha->Use();
    s.omega->Use();
    EXPECT_EQ(s.alpha->rotationX, -90);
    s.runUntil(s.started + 14.9);
    EXPECT_TRUE(s.room->AWEnabled) << "a pull counts only at the next poll";
    s.runUntil(s.started + 15.1);
    EXPECT_FALSE(s.room->AWEnabled);
    EXPECT_TRUE(s.room->OWEnabled);
}

TEST(WarheadRoom, AnAngleOtherThanNinetyEitherWayLeavesItsFlag) {
    for (float angle : {0.0f, 45.0f, 89.0f, -89.5f}) {
        // Both flags must first be raised by the poll at 5 seconds: a flag left alone then reads
        // true, which its starting false could not show.
        WarheadRoom s(90, 90);
        s.runUntil(s.started + 5.1);
        s.alpha->SetAngle(angle);
        s.omega->SetAngle(-angle);
        s.runUntil(s.started + 15.1);
        EXPECT_TRUE(s.room->AWEnabled) << angle;
        EXPECT_TRUE(s.room->OWEnabled) << angle;
    }
}

TEST(WarheadRoom, ASavedStatePutsLeversAndFlagsBackAtOnce) {
    WarheadRoom s(90, -90);
    s.room->ChangeState(false, true);
    EXPECT_EQ(s.alpha->rotationX, -90);
    EXPECT_EQ(s.omega->rotationX, 90);
    EXPECT_FALSE(s.room->AWEnabled);
    EXPECT_TRUE(s.room->OWEnabled);
    // Runs past the first poll, which would overwrite the flags if ChangeState had set them
    // without turning the levers.
    s.runUntil(s.started + 5.1);
    EXPECT_FALSE(s.room->getAWEnabled()) << "the poll reads the restored levers";
    EXPECT_TRUE(s.room->OWEnabled);
}

}  // namespace
