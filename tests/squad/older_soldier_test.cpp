// The older soldier: its patrol of the statue's relocation points, its
// harmless fire, and the capture by chance that carries the statue off.
#include <gtest/gtest.h>

#include "squad/ntf_ai.hpp"
#include "squad_scene.hpp"

namespace squadtest {
namespace {

using squad::NTFAI;

struct OlderSoldiers : SquadScene {
    // The sources are named after the soldier, "Older" giving "OlderGun" and "OlderVoice", so
    // names must differ when a test tells several soldiers apart by clipsStartedOn.
    NTFAI& addOlder(Vec3 at, const std::string& name) {
        engine::GameObject& o = world.createObject(name);
        o.transform().setPosition(at);
        auto& agent = o.addComponent<engine::NavMeshAgent>();
        agent.setSpeed(3);
        agent.setAcceleration(20);
        auto& ai = o.addComponent<NTFAI>();
        ai.shootSource = &sourceOn(o, (name + "Gun").c_str());
        ai.voiceSource = &sourceOn(o, (name + "Voice").c_str());
        ai.ZEV173DetectedClip = clip("Detected");
        ai.ZEV173CapturedClip = clip("Captured");
        ai.Blink = clip("BLINKING");
        ai.shootSource->setClip(clip("Gunshot", 0.05f));
        engine::GameObject& eye = o.createChild("Eye");
        eye.transform().setLocalPosition({0, 1.6f, 0});
        ai.cam = &eye.addComponent<engine::Camera>();
        ai.cam->fieldOfView = 80;
        ai.cam->setEnabled(false);
        return ai;
    }
    // The tag is what makes the object a patrol point. A soldier that reaches it changes the tag
    // to "Untagged" for a while, so the tests read the tag to learn whether the point is in use.
    engine::GameObject& addPoint(Vec3 at) {
        engine::GameObject& o = world.createObject("ZEV173Teleport");
        o.setTag("ZEV173Teleport");
        o.transform().setPosition(at);
        return o;
    }
    bool near(const NTFAI& ai, Vec3 to, float reach) const { return flat(ai.transform().position(), to) < reach; }
};

TEST(OlderSoldier, PatrolsThePointsAndTakesEachOneReachedOutOfUseForThirtySeconds) {
    OlderSoldiers s;
    s.addPlayer({25, 0, 25});
    // Stands between the patrol and the player, so that the soldier is not drawn from its points
    // into an engagement.
    s.addWall(10, -30, 30);
    engine::GameObject& first = s.addPoint({6, 0, 0});
    engine::GameObject& second = s.addPoint({-12, 0, 0});
    s.addPoint({-25, 0, -5});  // with only two, the one left would be too few to choose from
    NTFAI& ai = s.addOlder({0, 0, 0}, "Older");
    // Baked after the wall is up, so that the agents' paths take it into account.
    s.bake();
    s.world.runFor(4.9);
    EXPECT_EQ(ai.current.get(), nullptr);  // set up 5 s after it was made
    // Now 6.1 s in, past the set-up. Of the points 6, 12 and about 25 away it has taken the
    // nearest.
    s.world.runFor(1.2);
    EXPECT_EQ(ai.current.get(), &first);
    // Stepped frame by frame, so that the time noted below is that of the arrival to within a
    // frame. The cap ends the loop if the soldier never gets there.
    for (int i = 0; i < 1500 && first.compareTag("ZEV173Teleport"); ++i) s.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(first.tag(), "Untagged");
    const double reached = s.world.time().time;
    s.world.runFor(2);
    EXPECT_EQ(ai.current.get(), &second);
    // Run to 29.5 s after the arrival and then one second more, which brackets the thirty seconds:
    // still out of use at 29.5, back in use at 30.5.
    s.world.runFor(reached + 29.5 - s.world.time().time);
    EXPECT_EQ(first.tag(), "Untagged");
    s.world.runFor(1);
    EXPECT_EQ(first.tag(), "ZEV173Teleport");
}

TEST(OlderSoldier, FiresAtAPlayerInViewWithoutHarmAndStopsBeyondFifteen) {
    OlderSoldiers s;
    // Ten away and turned to face the soldier, inside its reach of fifteen.
    s.addPlayer({0, 0, 10}, 180);
    s.givePlayerABody();
    s.addPoint({-20, 0, -20});
    s.addPoint({20, 0, -20});
    NTFAI& ai = s.addOlder({0, 0, 0}, "Older");
    s.bake();
    s.world.runFor(6);
    EXPECT_TRUE(ai.PlayerDetected);
    // Five of the six seconds go to the set-up, so these shots fall in about the last one.
    EXPECT_GE(s.clipsStartedOn("OlderGun").size(), 5u);
    EXPECT_TRUE(s.player.health->hits.empty());
    // The height 0.95 keeps the player standing on the floor; only the distance changes, from 10
    // to 16.
    s.player.object->transform().setPosition({0, 0.95f, 16});
    s.world.runFor(0.3);
    EXPECT_FALSE(ai.PlayerDetected);
    const std::size_t fired = s.clipsStartedOn("OlderGun").size();
    s.world.runFor(1);
    // The count must stand still for a whole second, as clearing the detection alone would not
    // prove that the firing stopped.
    EXPECT_EQ(s.clipsStartedOn("OlderGun").size(), fired);
}

// The finder sees the statue and the mate does not, so whatever the mate does about it must have
// come through the finder. The wall keeps the player out of it.
TEST(OlderSoldier, AStatueInSightSendsTheSquadAndItsCaptureFreezesAndCarriesIt) {
    OlderSoldiers s;
    s.addPlayer({25, 0, -25});
    s.addWall(-10, -30, 30);
    s.addPoint({-20, 0, 20});
    s.addPoint({20, 0, 20});
    NTFAI& finder = s.addOlder({0, 0, 0}, "Finder");
    NTFAI& mate = s.addOlder({-12, 0, 0}, "Mate");
    // The line from the mate at (-12, 0) to the statue at (0, 8) crosses x = -9 at z = 2, and the
    // screen covers z from -1.5 to 4.5 there.
    s.addBox("Screen", {-9, 1.5f, 1.5f}, {0.3f, 3, 6});  // the mate does not see the statue
    s.bake();
    s.world.runFor(5.5);
    // It shows up once the squad has gathered.
    creatures::ZEV173AI& statue = s.addStatue({0, 0, 8});
    s.world.runFrames(3);
    EXPECT_TRUE(finder.moveto173);
    EXPECT_TRUE(mate.moveto173);
    // The capture is a matter of chance, so the loop waits for it with a generous cap, and the
    // assertion after it reports a capture that never came.
    for (int i = 0; i < 30000 && !finder.ZEV173Captured; ++i) s.world.step(engine::World::kHeadlessStep);
    ASSERT_TRUE(finder.ZEV173Captured);
    EXPECT_TRUE(finder.ZEV173OnMe);
    EXPECT_TRUE(mate.ZEV173Captured);
    // Both know of the capture, but a single soldier carries the statue.
    EXPECT_FALSE(mate.ZEV173OnMe);
    EXPECT_EQ(statue.gameObject().name(), NTFAI::kCapturedName);
    EXPECT_FALSE(statue.canMove);
    const std::vector<std::string> calls = s.clipsStartedOn("FinderVoice");
    // Only the first and the last call are fixed; others may lie between them.
    EXPECT_EQ(calls.front(), "Detected");
    EXPECT_EQ(calls.back(), "Captured");
    // Carried: it follows the soldier, held above its height.
    s.world.runFor(20);
    const Vec3 soldier = finder.transform().position();
    const Vec3 held = statue.transform().position();
    // The carrier walks on while the statue follows, so the flat distance gets a slack of 0.3 over
    // kCarryFrom.
    EXPECT_LE(flat(held, soldier), NTFAI::kCarryFrom + 0.3f);
    EXPECT_NEAR(held.y, soldier.y + NTFAI::kCarryHeight, 0.6f);
}

}  // namespace
}  // namespace squadtest
