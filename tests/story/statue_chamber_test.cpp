/*
 * Plays the statue chamber scene from the walk-in to the move into the facility and checks each
 * step against the world clock. Chamber builds the room with its actors and marks as children, so
 * they travel with it, and puts the event on the statue. setSeed(true) starts the walk-in,
 * setEntered(true) shuts the door, and the breakdown follows 2 s later, flagged by timipolomka.
 * Tests of the later scenes go through breakdownStarts() and count from the time it returns. The
 * player, blink, view and save fakes record what the event did.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "devices/door_script.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "intro_scene.hpp"
#include "story/intro/zev173_event.hpp"
#include "testkit/frontend/fake_frontend.hpp"
#include "testkit/save/fake_save.hpp"

using namespace storytest;

namespace {

using engine::Vec3;

// The statue's chamber of the opening, its open door, the two test subjects and their marks, the
// balcony guard, the escort guards outside, and the facility's marker the chamber goes to.
struct Chamber : IntroScene {
    story::ZEV173Event* event = nullptr;
    engine::GameObject* room = nullptr;
    engine::GameObject *statue = nullptr, *d1 = nullptr, *d2 = nullptr, *dead1 = nullptr, *dead2 = nullptr;
    engine::GameObject *guard = nullptr, *escort1 = nullptr, *escort2 = nullptr, *generator = nullptr;
    devices::DoorScript* door = nullptr;
    FakeBlink* blink = nullptr;
    FakeLookAt* look = nullptr;
    FakeSave* save = nullptr;
    FakePlayerFog* fog = nullptr;
    engine::Camera* eye = nullptr;
    // Separate clip objects, so a test can tell by pointer which one the guard's model is playing.
    engine::AnimationClipPtr warn = pose("warning"), fire = pose("fire"), dying = pose("dying");

    Chamber() {
        sounds().IntroFranklin = {clip("Approach173"), clip("EnterChamber"), clip("Problem"), clip("Refuse1"),
                                  clip("Refuse2"), clip("Refuse3")};
        sounds().IntroClassD = {clip("Breen"), clip("DontLikeThis"), clip("Gasp")};
        // The alerts are 2 s long because the step-out test depends on it: what follows a warning
        // is decided when its clip ends.
        sounds().BalconyGuard = {clip("Alert1", 2), clip("Alert2", 2), clip("OhSh"), clip("WTF1"), clip("WTF2")};
        sounds().NeckSnapSFX = {clip("NeckSnap1"), clip("NeckSnap2"), clip("NeckSnap3")};
        sounds().IntroLightSFX = {clip("Light1"), clip("Light2"), clip("Light3")};
        sounds().See173 = clip("See173");
        sounds().Intro173VentSFX = clip("173Vent");
        blink = &player.object->addComponent<FakeBlink>();
        look = &player.object->addComponent<FakeLookAt>();
        fog = &player.object->addComponent<FakePlayerFog>();
        fog->globalFog = &player.object->addComponent<engine::GlobalFogEffect>();
        // The fog effect, the fog script, the far plane of 8 and canSave below start in the state
        // the scene's end must change, so the last checks cannot pass on leftovers.
        fog->globalFog->setEnabled(false);
        fog->setEnabled(false);
        eye = &player.object->createChild("Camera").addComponent<engine::Camera>();
        eye->farClipPlane = 8;
        save = &world.createObject("Save").addComponent<FakeSave>();
        save->canSave = false;
        auto& settings = world.createObject("Settings").addComponent<FakeSettings>();
        settings.fog = true;
        generator = &world.createObject("Generator");
        generator->setActive(false);
        hub->Generator = generator;
        hub->intro = true;
        // The event is given no pointer to this mark. The room stands at the origin, so moving it
        // here shifts its contents by 100 on x.
        point("ToTeleport", {100, 0, 0}).setTag("ToTeleport");
        escort1 = &point("Escort1", {0, 0, -20});
        escort2 = &point("Escort2", {0, 0, -22});

        room = &world.createObject("new173dark2");
        // Makes a child of the room at a world position. Being a child is what carries the actor
        // or mark along when the room is moved.
        auto in = [&](const char* name, Vec3 at) -> engine::GameObject& {
            auto& o = room->createChild(name);
            o.transform().setPosition(at);
            return o;
        };
        statue = &in("Statue", {0, 0, 10});
        statue->addComponent<engine::AudioSource>();
        // The subjects start at z -5 and their first marks lie at z 2, a walk of 7 units.
        d1 = &in("ClassD1", {-2, 0, -5});
        d1->addComponent<engine::AudioSource>();
        d2 = &in("ClassD2", {2, 0, -5});
        d2->addComponent<engine::AudioSource>();
        dead1 = &in("Dead1", {-2, 0, 2});
        dead1->setActive(false);
        dead2 = &in("Dead2", {2, 0, 2});
        dead2->setActive(false);
        guard = &in("BalconyGuard", {0, 3, 5});
        guard->addComponent<engine::AudioSource>();
        guard->createChild("Model").addComponent<engine::Animation>();
        auto& snap = in("Snap", {0, 0, 10});
        door = &addDoor({0, 0, -8});
        // The door starts open, so a test can see it shut by a refusal or by the player stepping
        // in.
        door->UseDoor(true);

        // Added last, when the objects it refers to exist. Its fields are filled before the first
        // frame below.
        event = &statue->addComponent<story::ZEV173Event>();
        event->ContDoor = door;
        event->classd1 = d1;
        event->classd2 = d2;
        event->classdway1 = {&in("Way1a", {-2, 0, 2}), &in("Way1b", {-4, 0, 6})};
        event->classdway2 = &in("Way2", {2, 0, 2});
        event->closing = true;
        event->diedclassd1 = dead1;
        event->diedclassd2 = dead2;
        event->guard3 = guard;
        event->way1 = &in("StatueWay1", {-1, 0, 9});
        event->way2 = &in("StatueWay2", {1, 0, 9});
        event->way3 = &in("StatueWay3", {0, 0, 8});
        event->guardWay = &in("GuardWay", {0, 3, 4});
        event->guardWarning = warn;
        event->guardshoot = fire;
        event->guardkilled = dying;
        event->auid = &snap.addComponent<engine::AudioSource>();
        event->new173dark2 = room;
        event->guard1 = escort1;
        event->guard2 = escort2;
        putPlayer({0, 0, 0});
        world.runFrames(1);
    }

    std::vector<double> heard(const std::string& clipName) { return startTimesOf(clipName); }
    // The walk-in over, the player steps in; the time the breakdown starts.
    double breakdownStarts() {
        // Both flags are waited on because the walk-in goes on after the order. It ends near 17 s
        // and the breakdown comes about 2 s after entry, so 19 s of the 30 s limit are used. The
        // limit spans both loops and keeps a stuck event from hanging the test.
        event->setSeed(true);
        const double limit = world.time().time + 30;
        while ((event->seed || event->classdmove1) && world.time().time < limit) world.step(engine::World::kHeadlessStep);
        event->setEntered(true);
        while (!event->timipolomka && world.time().time < limit) world.step(engine::World::kHeadlessStep);
        return world.time().time;
    }
    // Counts hits of any kind on the player, so it stands for gunshots only in tests where nothing
    // else strikes.
    std::size_t shots() const { return player.health->hits.size(); }
    Vec3 at(const engine::GameObject* o) const { return o->transform().position(); }
};

TEST(StatueChamber, TheOrderComesAtThreeSecondsAndTheSubjectsWalkInFromSixAndFourteen) {
    Chamber s;
    s.event->setSeed(true);
    const double t0 = s.world.time().time;
    s.runUntil(t0 + 2.9);
    EXPECT_TRUE(s.escort1->activeSelf());
    s.runUntil(t0 + 3.05);
    EXPECT_FALSE(s.escort1->activeSelf());
    EXPECT_FALSE(s.escort2->activeSelf());
    ASSERT_EQ(s.heard("EnterChamber").size(), 1u);
    s.runUntil(t0 + 6.05);
    EXPECT_TRUE(s.event->classdmove1);
    // The walk-in began at 6 s, so the first subject is due to set off at 12 s. The exact -5 shows
    // it has not moved at all.
    s.runUntil(t0 + 11.95);
    EXPECT_EQ(s.at(s.d1).z, -5) << "the first subject waits six seconds into the walk-in";
    s.runUntil(t0 + 13.95);
    EXPECT_GT(s.at(s.d1).z, -5);
    EXPECT_EQ(s.at(s.d2).z, -5);
    s.runUntil(t0 + 14.5);
    EXPECT_GT(s.at(s.d2).z, -5);
    s.runUntil(t0 + 16.9);
    EXPECT_TRUE(s.event->classdmove1);
    s.runUntil(t0 + 17.1);
    EXPECT_FALSE(s.event->classdmove1) << "a unit from its mark the walk-in ends";
    // Leaving at 14 s and walking 2 units a second for 3 s takes the subject from z -5 to 1, one
    // short of its mark at z 2.
    EXPECT_NEAR(s.at(s.d2).z, 1, 0.05);
}

TEST(StatueChamber, ARefuserHearsThreeLinesAndIsShotFiveSecondsAfterTheLastWithTheDoorShut) {
    Chamber s;
    s.event->setSeed(true);
    const double t0 = s.world.time().time;
    s.runUntil(t0 + 35);
    const std::vector<std::string> names{"Refuse1", "Refuse2", "Refuse3"};
    // The first line comes 2 s after the walk-in starts at 6 s, and the others follow 10 s apart.
    const std::vector<double> due{8, 18, 28};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<double> at = s.heard(names[k]);
        ASSERT_EQ(at.size(), 1u) << names[k];
        EXPECT_NEAR(at[0] - t0, due[k], 0.05) << names[k];
    }
    EXPECT_FALSE(s.door->opened);
    ASSERT_FALSE(s.player.health->hits.empty());
    EXPECT_EQ(s.player.health->hits[0], (std::pair<float, std::string>{5, ""}));
    // The last line at 28 s plus 5 s puts the first shot at 33 s. Two seconds at one every tenth
    // give 20 more, hence 21, with one of slack for frame rounding.
    EXPECT_NEAR(static_cast<double>(s.shots()), 21, 1) << "from 33 s, one every tenth";
    s.player.health->Bloodloss = 100;
    s.world.runFrames(6);
    const std::size_t atHundred = s.shots();
    EXPECT_GT(atHundred, 0u);
    // The limit lies just above 100. Past it one more shot may land, and then a whole second must
    // pass without any, where continued fire would add about ten.
    s.player.health->Bloodloss = 100.5f;
    s.world.runFrames(6);
    const std::size_t dead = s.shots();
    EXPECT_LE(dead, atHundred + 1);
    s.runUntil(s.world.time().time + 1);
    EXPECT_EQ(s.shots(), dead);
}

TEST(StatueChamber, SteppingInStopsTheCountDownShutsTheDoorAndTheBreakdownOpensItTwoSecondsLater) {
    Chamber s;
    s.event->setSeed(true);
    while (s.event->seed || s.event->classdmove1) s.world.step(engine::World::kHeadlessStep);
    s.event->setEntered(true);
    // The event needs a frame to act on the entry, so e is read after it and the later times count
    // from there.
    s.world.runFrames(1);
    const double e = s.world.time().time;
    EXPECT_FALSE(s.event->timing);
    EXPECT_FALSE(s.door->opened);
    EXPECT_EQ(s.heard("Approach173").size(), 1u);
    s.runUntil(e + 1.9);
    EXPECT_FALSE(s.event->timipolomka);
    s.runUntil(e + 2.05);
    EXPECT_TRUE(s.event->timipolomka);
    EXPECT_TRUE(s.door->opened);
    // The breakdown's due time is worked out rather than observed, so the line checks below allow
    // a little more tolerance.
    const double d = e + 2;
    s.runUntil(d + 8.05);
    ASSERT_EQ(s.heard("Problem").size(), 1u);
    EXPECT_NEAR(s.heard("Problem")[0] - d, 8, 0.06);
    s.runUntil(d + 12.1);
    ASSERT_EQ(s.heard("DontLikeThis").size(), 1u);
    EXPECT_NEAR(s.heard("DontLikeThis")[0] - d, 12, 0.06);
    // This is about 31 s after the start, 17 for the walk-in, 2 for the delay and 12 here, so the
    // third line due at 28 s would have been heard by now.
    EXPECT_TRUE(s.heard("Refuse3").empty()) << "no more refusal lines";
    EXPECT_LT(s.heard("Refuse2").size() + s.heard("Refuse1").size(), 3u);
    EXPECT_TRUE(s.player.health->hits.empty());
}

TEST(StatueChamber, EachBlackoutTheStatueKillsASubjectOrThePlayerWhenNoFartherFromIt) {
    struct Case {
        Vec3 player;
        bool playerKilled;
    };
    // From the statue's start at z 10 the two players stand 12 and 7 units away. The second
    // subject ends its walk near (2, 0, 1), about 9.2 units off, so the first player is farther
    // than it and the second is nearer.
    for (const Case c : {Case{{0, 0, -2}, false}, Case{{0, 0, 3}, true}}) {
        SCOPED_TRACE(testing::Message() << "player at z " << c.player.z);
        Chamber s;
        const double d = s.breakdownStarts();
        s.putPlayer(c.player);
        // The first blackout is due at 20 s and the second at 21 s. The stops just around them let
        // each one's effects be checked apart.
        s.runUntil(d + 19.95);
        EXPECT_TRUE(s.d1->activeSelf());
        s.runUntil(d + 20.05);
        EXPECT_EQ(s.look->toLook.get(), s.statue);
        EXPECT_EQ(s.heard("WTF1").size(), 1u);
        EXPECT_EQ(s.heard("See173").size(), 1u);
        EXPECT_EQ(s.blink->blackouts, std::vector<float>{0.5f});
        ASSERT_EQ(s.shake->shakes.size(), 1u);
        EXPECT_EQ(s.shake->shakes[0].amount, 3);
        s.runUntil(d + 21.05);
        ASSERT_EQ(s.shake->shakes.size(), 2u);
        EXPECT_EQ(s.shake->shakes[1].amount, 5);
        EXPECT_EQ(s.blink->blackouts.size(), 2u);
        const auto& hits = s.player.health->hits;
        if (c.playerKilled) {
            // The player is still there for the second blackout and is taken again, which is why
            // both subjects survive and the statue stands where the player does.
            EXPECT_EQ(hits.size(), 2u) << "taken at both blackouts";
            // A failed EXPECT does not end the test, so the list is checked before its first entry
            // is read.
            if (!hits.empty()) {
                EXPECT_EQ(hits[0].first, 999999);
            }
            EXPECT_TRUE(s.d1->activeSelf());
            EXPECT_TRUE(s.d2->activeSelf());
            EXPECT_NEAR(engine::distance(s.at(s.statue), c.player), 0, 1e-3);
        } else {
            EXPECT_TRUE(hits.empty());
            EXPECT_FALSE(s.d1->activeSelf()) << "the first blackout takes the first subject";
            EXPECT_TRUE(s.dead1->activeSelf());
            EXPECT_FALSE(s.d2->activeSelf());
            EXPECT_TRUE(s.dead2->activeSelf());
            // With the player spared, the second blackout leaves the statue at its second mark.
            EXPECT_NEAR(engine::distance(s.at(s.statue), s.at(s.event->way2.get())), 0, 1e-3);
            EXPECT_EQ(s.heard("Breen").size(), 1u);
        }
    }
}

TEST(StatueChamber, TheGuardFiresAtTheStatueDiesAndTheChamberGoesToTheFacilityWithThePlayer) {
    Chamber s;
    const double d = s.breakdownStarts();
    // Behind the subjects as seen from the statue, so the blackouts take them and the player lives
    // to be carried along.
    s.putPlayer({0, 0, -2});
    s.runUntil(d + 26.55);
    EXPECT_EQ(s.guard->getComponentInChildren<engine::Animation>()->clip, s.fire);
    EXPECT_EQ(s.look->toLook.get(), nullptr) << "the view is free again";
    EXPECT_EQ(s.heard("OhSh").size(), 1u);
    EXPECT_NEAR(engine::distance(s.at(s.statue), s.at(s.event->way3.get())), 0, 1e-3);
    EXPECT_NEAR(engine::distance(s.at(s.guard), s.at(s.event->guardWay.get())), 0, 1e-3);
    s.runUntil(d + 28.95);
    const std::size_t volley = s.heard("Gunshot").size();
    // Fire has begun by 26.55 s, and 2.4 s at one shot a tenth makes about 24, so 20 leaves room
    // for rounding.
    EXPECT_GE(volley, 20u) << "a shot a tenth at the statue";
    EXPECT_FALSE(s.generator->activeSelf());
    s.runUntil(d + 29.05);
    EXPECT_TRUE(s.generator->activeSelf());
    // The room goes from the origin to the mark at x 100. The player at (0, 0, -2) must make the
    // same shift and land at (100, 0, -2).
    EXPECT_NEAR(engine::distance(s.at(s.room), {100, 0, 0}), 0, 1e-3);
    EXPECT_NEAR(engine::distance(s.player.object->transform().position(), {100, 0, -2}), 0, 1e-3)
        << "the player keeps its place in the chamber";
    // Neither the player nor the guard may remain a child of the room, because the room is
    // switched off next and its children would go inactive with it.
    EXPECT_EQ(s.player.object->transform().parent(), nullptr);
    EXPECT_EQ(s.guard->transform().parent(), nullptr);
    EXPECT_EQ(s.heard("173Vent").size(), 1u);
    s.runUntil(d + 29.6);
    // The count was taken at 28.95 s, so a shot or two may still fall before the death at 29 s.
    // Fire that went on to 29.6 s would add about six.
    EXPECT_LE(s.heard("Gunshot").size(), volley + 2) << "the guard's death ends the fire";
    EXPECT_FALSE(s.room->activeSelf());
    EXPECT_TRUE(s.guard->activeSelf()) << "its body stays in the facility";
    EXPECT_FALSE(s.hub->intro);
    EXPECT_TRUE(s.save->canSave);
    EXPECT_FLOAT_EQ(s.blink->blackouts.back(), 0.2f);
    EXPECT_TRUE(s.fog->enabled());
    EXPECT_TRUE(s.fog->globalFog->enabled()) << "by the fog setting";
    // The far plane was 8 in the chamber, so the scene's end has widened the view.
    EXPECT_EQ(s.eye->farClipPlane, 20);
}

TEST(StatueChamber, APlayerWhoStepsOutIsWarnedTwiceThenShotAndAReturnHoldsTheWarnings) {
    Chamber s;
    const double d = s.breakdownStarts();
    // The trigger lies outside the chamber, so entering it means stepping out and leaving it means
    // coming back.
    s.event->onTriggerEnter(*s.playerBody);
    s.world.runFrames(1);
    EXPECT_EQ(s.heard("Alert1").size(), 1u);
    s.runUntil(d + 2.1);
    EXPECT_EQ(s.heard("Alert2").size(), 1u) << "still outside when the first warning ends";
    s.event->onTriggerExit(*s.playerBody);
    // The second warning began at about 2 s and ends near 4 s, with the player already back. The
    // first blackout is not due until 20 s, so a hit here could only come from the guards.
    s.runUntil(d + 5);
    EXPECT_TRUE(s.player.health->hits.empty()) << "back inside when the second one ended";
    s.event->onTriggerEnter(*s.playerBody);
    s.world.runFrames(1);
    EXPECT_EQ(s.player.health->hits.size(), 1u) << "a third step-out fires at once";
    s.runUntil(s.world.time().time + 0.5);
    // The first shot falls in the step-out's own frame, and half a second at one every tenth adds
    // five, making 6.
    EXPECT_NEAR(static_cast<double>(s.shots()), 6, 1);
}

}  // namespace
