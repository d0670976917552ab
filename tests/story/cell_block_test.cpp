/*
 * Puts the scene's player into a guard post's volume and a scientist's volume by calling
 * onTriggerEnter directly, then watches what follows on the world's clock. Each fixture builds its
 * objects in an engine world, links them by pointer and runs one frame before a test acts. Timed
 * checks sit just before and just after the moment a change is due, counted from a time read after
 * the entry. Shots are seen by their effect, as entries in the player's health hits, and doors by
 * their opened flag.
 */
#include <gtest/gtest.h>

#include "intro_scene.hpp"
#include "story/intro/guard_detect.hpp"
#include "story/intro/intro_guard.hpp"
#include "story/intro/scientist_walk.hpp"

using namespace storytest;

namespace {

using engine::Vec3;

// A guard post with its model and music, and the escort guard walking the player past it.
struct GuardPost : IntroScene {
    story::GuardDetect* post = nullptr;
    story::IntroGuard* escort = nullptr;
    engine::AnimationClipPtr aim = pose("shoot");

    GuardPost() {
        sounds().GuardMusic = {clip("Music1", 60), clip("Music2", 60)};
        sounds().GuardPlayerEscape = clip("PlayerEscape");
        auto& o = world.createObject("Post");
        o.transform().setPosition({0, 0, 10});
        post = &o.addComponent<story::GuardDetect>();
        post->source = &o.addComponent<engine::AudioSource>();
        post->shoot = aim;
        o.createChild("Model").addComponent<engine::Animation>();
        auto& body = guardBody("Escort", {0, 0, 0});
        escort = &body.addComponent<story::IntroGuard>();
        escort->timer = 1000;
        // Being escorted is the fixture's default; a test that wants the player to count as alone
        // clears this flag before the entry.
        escort->gotowaypoints = true;
        post->guard = escort;
        world.runFrames(1);
    }
    std::size_t shots() const { return player.health->hits.size(); }
};

TEST(GuardPost, ItsMusicLoopsFromTheStart) {
    GuardPost s;
    const std::vector<std::string> heard = s.heardOn("Post");
    ASSERT_EQ(heard.size(), 1u);
    // Either of the two music clips will do, so only their shared prefix is checked; rfind from
    // position 0 can match nowhere but at the start of the name.
    EXPECT_EQ(heard[0].rfind("Music", 0), 0u);
    EXPECT_TRUE(s.post->source->loop());
}

TEST(GuardPost, FiresOnAPlayerNotEscortedOrTwentyUnitsFromTheEscort) {
    struct Case {
        bool escorted;
        float fromEscort;
        bool fires;
    };
    // Exactly 20 units from the escort is still allowed and 20.5 is not. Without an escort one
    // unit is already enough to draw fire, so nearness to the guard protects only an escorted
    // player.
    for (const Case c : {Case{true, 20, false}, Case{true, 20.5f, true}, Case{false, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "escorted " << c.escorted << " at " << c.fromEscort);
        GuardPost s;
        s.escort->gotowaypoints = c.escorted;
        s.putPlayer(s.escort->transform().position() + Vec3{c.fromEscort, 0, 0});
        s.post->onTriggerEnter(*s.playerBody);
        const double t = s.world.time().time;
        s.runUntil(t + 1.45);
        EXPECT_EQ(s.shots(), 0u) << "the aim takes a second and a half";
        // The next shot would come at 1.6 s, so at 1.55 s the count is exactly one and not merely
        // at least one.
        s.runUntil(t + 1.55);
        EXPECT_EQ(s.shots(), c.fires ? 1u : 0u);
        EXPECT_EQ(s.startTimesOf("PlayerEscape").size(), c.fires ? 1u : 0u);
    }
}

TEST(GuardPost, ASecondEntryStartsNoSecondChainAndTheChainEndsWithThePlayer) {
    GuardPost s;
    s.escort->gotowaypoints = false;
    s.post->onTriggerEnter(*s.playerBody);
    const double t = s.world.time().time;
    s.runUntil(t + 0.5);
    s.post->onTriggerEnter(*s.playerBody);
    s.runUntil(t + 2.51);
    // Shots at 1.5, 1.6 and so on to 2.5 s make eleven. A second chain from the entry at 0.5 s
    // would start at 2.0 s and add six more, so the exact count rules it out.
    EXPECT_EQ(s.shots(), 11u) << "one shot every tenth from 1.5 s";
    EXPECT_EQ(s.startTimesOf("PlayerEscape").size(), 1u);
    for (const auto& [amount, text] : s.player.health->hits) EXPECT_EQ(amount, 10);
    s.player.health->Bloodloss = 100;
    // Death is set by hand just above; these frames let a shot already under way land before the
    // count is taken as the baseline.
    s.world.runFrames(10);
    const std::size_t dead = s.shots();
    s.runUntil(s.world.time().time + 1);
    EXPECT_EQ(s.shots(), dead);
}

TEST(GuardPost, APlayerAlreadyDeadDrawsNoShot) {
    GuardPost s;
    s.escort->gotowaypoints = false;
    s.player.health->Bloodloss = 100;
    s.post->onTriggerEnter(*s.playerBody);
    s.runUntil(s.world.time().time + 2);
    EXPECT_EQ(s.shots(), 0u);
}

// A scientist three units from his point by an office door, and the volume that sends him.
struct Scientist : IntroScene {
    story::ScientistWalk* walk = nullptr;
    devices::DoorScript* door = nullptr;
    engine::GameObject* man = nullptr;
    engine::BoxCollider* volume = nullptr;

    Scientist() {
        auto& o = world.createObject("ScientistTrigger");
        volume = &o.addComponent<engine::BoxCollider>();
        volume->setIsTrigger(true);
        walk = &o.addComponent<story::ScientistWalk>();
        man = &point("Scientist", {0, 0, 0});
        walk->scientist = man;
        walk->point = &point("Point", {3, 0, 0});
        door = &addDoor({4, 0, 0});
        walk->door = door;
        world.runFrames(1);
    }
};

TEST(ScientistWalk, WalksToHisPointAtTwoUnitsASecondAndShutsTheOpenDoorThere) {
    Scientist s;
    s.door->UseDoor(true);
    ASSERT_TRUE(s.door->opened);
    s.walk->onTriggerEnter(*s.playerBody);
    EXPECT_FALSE(s.volume->enabled()) << "the volume fires once";
    const double t = s.world.time().time;
    s.runUntil(t + 0.95);
    EXPECT_NEAR(s.man->transform().position().x, 1.9, 0.05);
    EXPECT_TRUE(s.door->opened) << "still two units off";
    // At two units a second he is near x 2.1 by now, still 0.9 short of his point at x 3: the door
    // shuts as he draws near, not when he stands on the point.
    s.runUntil(t + 1.05);
    EXPECT_FALSE(s.door->opened);
    EXPECT_FALSE(s.walk->entered);
}

TEST(ScientistWalk, ADoorShutWhenHeArrivesStaysShutUntilItOpensThenHeShutsIt) {
    Scientist s;
    s.walk->onTriggerEnter(*s.playerBody);
    // Three units at two a second take 1.5 s, so after 3 s he has long been standing at the point
    // beside a shut door.
    s.runUntil(s.world.time().time + 3);
    EXPECT_FLOAT_EQ(s.man->transform().position().x, 3);
    EXPECT_FALSE(s.door->opened);
    EXPECT_TRUE(s.walk->entered) << "he waits at the point";
    s.door->UseDoor(true);
    s.world.runFrames(1);
    EXPECT_FALSE(s.door->opened);
    // The entered flag doubles as a mark of work pending: it stays up while he waits for the door
    // and falls once he has shut it.
    EXPECT_FALSE(s.walk->entered);
}

}  // namespace
