// The exit's helicopter: its flight and arrival, its dipped facing, the
// drift's hops, the crash and the return.
#include <gtest/gtest.h>

#include "player/scene_helpers.hpp"
#include "squad/apache.hpp"
#include "squad_scene.hpp"

namespace squadtest {
namespace {

using squad::Apache;

// The helicopter starts 10 short of its first point, at the same height, so its first flight runs
// straight along z. The rotor's rotation starts disabled, which lets the crash test see it
// switched on and off again.
struct Helicopter : SquadScene {
    Helicopter() {
        addPlayer({0, 0, 0});
        engine::GameObject& o = world.createObject("Apache");
        o.transform().setPosition({0, 20, 40});
        apache = &o.addComponent<Apache>();
        apache->Propeller = &sourceOn(o, "Propeller");
        apache->rotate = &o.addComponent<player::RotateObject>();
        apache->rotate->y = 90;
        apache->rotate->setEnabled(false);
        apache->Way = &point("Way", {0, 20, 30});
        apache->LookPoint = &point("LookPoint", {40, 0, 40});
        apache->PointCrash = &point("PointCrash", {0, 0, 60});
        apache->returnPoint = &point("ReturnPoint", {0, 60, 200});
    }
    engine::GameObject& point(const char* name, Vec3 at) {
        engine::GameObject& o = world.createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    Vec3 at() const { return apache->transform().position(); }
    Vec3 nose() const { return apache->transform().forward(); }

    Apache* apache = nullptr;
};

TEST(Apache, FliesToItsFirstPointWatchingThePlayerWithItsNoseDipped) {
    Helicopter h;
    h.world.runFrames(1);
    EXPECT_EQ(h.clipsStartedOn("Propeller"), (std::vector<std::string>{"Propeller"}));
    EXPECT_TRUE(h.apache->WayGG);
    h.world.runFor(2);
    // At 1.5 a second, two seconds take it from z = 40 to 37.
    EXPECT_NEAR(h.at().z, 40 - 1.5f * 2, 0.1f);
    h.world.runFor(10);
    // Arrival is judged after the move: within 1 it stops flying.
    EXPECT_FALSE(h.apache->WayGG);
    // The point is at z = 30 and arrival counts within 1, so it halts at 31. The 9 units take 6 s,
    // well inside the 12 s run so far.
    EXPECT_NEAR(h.at().z, 31, 0.05f);
    // It faces the player's position at 8 below its own height.
    const Vec3 player = h.player.object->transform().position();
    // The player's own height does not enter: the direction always drops by kDip. From z = 31 to a
    // player at z = 0 that is 8 down over 31 along, about 14 degrees.
    const Vec3 wanted = Vec3{player.x - h.at().x, -Apache::kDip, player.z - h.at().z}.normalized();
    EXPECT_GT(engine::dot(h.nose(), wanted), 0.999f);
}

TEST(Apache, DriftingItFacesItsLookPointAndHopsOnlyWhenItHasPoints) {
    for (bool withPoints : {false, true}) {
        Helicopter h;
        if (withPoints) h.apache->setPoints({&h.point("Hop", {30, 25, 30})});
        // Long enough for the first flight to be over, so that what follows is drift.
        h.world.runFor(20);
        h.apache->ChangeLook();
        h.world.random().seed(7);
        h.world.runFor(60);
        const Vec3 look = h.apache->LookPoint->transform().position();
        const Vec3 wanted = Vec3{look.x - h.at().x, -Apache::kDip, look.z - h.at().z}.normalized();
        // The look point is at height 0 and the helicopter at 20 or 25, yet the expected drop is
        // kDip again. The tolerance is wider than for the first flight.
        EXPECT_GT(engine::dot(h.nose(), wanted), 0.99f) << withPoints;
        // One in 499 frames: within 3000 frames it has hopped to its one point.
        EXPECT_EQ(engine::distance(h.at(), {30, 25, 30}) < 1.0f, withPoints) << withPoints;
        if (withPoints) {
            EXPECT_GE(h.apache->speed, Apache::kHopSlowest);
            EXPECT_LE(h.apache->speed, Apache::kHopFastest);
        }
    }
}

TEST(Apache, ACrashSpinsItDownUntilItArrivesAndAReturnKeepsItsHeading) {
    Helicopter h;
    h.world.runFor(10);
    h.apache->Crash();
    h.world.runFrames(1);
    EXPECT_TRUE(h.apache->rotate->enabled());
    EXPECT_FLOAT_EQ(h.apache->speed, Apache::kCrashSpeed);
    h.world.runFor(5);
    // From its halt at (0, 20, 31) the crash point is about 35 away, so five seconds suffice only
    // at a speed near 7 or more.
    EXPECT_LT(engine::distance(h.at(), {0, 0, 60}), 1.0f);
    EXPECT_FALSE(h.apache->rotate->enabled());

    h.apache->Return();
    const engine::Quat heading = h.apache->transform().rotation();
    h.world.runFor(3);
    EXPECT_FLOAT_EQ(h.apache->speed, Apache::kReturnSpeed);
    // Three seconds of return cover about 15. The wide tolerance is needed because the crash may
    // have ended up to 1 away from its point, and the distance is measured from that point.
    EXPECT_NEAR(engine::distance(h.at(), {0, 0, 60}), 15, 1.1f);
    // Its return point lies far off in another direction, so a helicopter that turned towards it
    // would fail here.
    EXPECT_LT(engine::angleBetween(h.apache->transform().rotation(), heading), 0.01f);
}

}  // namespace
}  // namespace squadtest
