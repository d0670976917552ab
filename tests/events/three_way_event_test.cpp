/*
 * Runs the three-way room's event in a small scene and reads its progress from the event state,
 * the positions and the sounds started. On its first frame the event looks at the other rooms of
 * its kind and becomes the drag, becomes the sinkhole or removes itself, so neighbours must be
 * placed before activate(). The drag goes from state 2 through 3 and 4 to finished, each step
 * timed by a clip or by the victim's fall. The sinkhole stays and pulls in a player who comes
 * near. A saved state skips the choice and resumes at its own step.
 */
#include <gtest/gtest.h>

#include "event_scene.hpp"
#include "events/room3.hpp"
#include "testkit/save/fake_save.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::room3;

// A three-way room; the victim stands 5 units above its last point.
struct ThreeWay : Scene {
    // Decay2 lasts 2 seconds and Horror0 lasts 3, the lengths behind the waits in the tests. The
    // big decal starts hidden at x = 10, with its point 2 units below it.
    ThreeWay() : Scene("room3_lcz_b") {
        sounds().DecaySFX = {clip("Decay1"), clip("Decay2", 2)};
        sounds().HorrorSFX = {clip("Horror0", 3)};
        sounds().BodyFall = clip("BodyFall");
        sounds().SinkholeFall = clip("SinkholeFall");
        for (const char* n : {"Decay", "Horror", "BodyFall", "SinkholeFall"}) addSound(n);
        victim = &addPart("Victim", {0, 5, 0});
        decal = &addPart("Decal");
        bigDecal = &addPart("BigDecal", {10, 0, 0}, false);
        addPart("LastPoint", {0, 0, 0});
        addPart("BigDecalPoint", {10, -2, 0});
        script = &fit<room3>(room3::script());
    }
    // Another placed room of the same kind, with its event state.
    testkit::FakeLevelObject& neighbour(int eventState) {
        // The neighbour carries the same ObjectID as the tested room, which marks it as one of its
        // kind, but has no event of its own.
        auto& other = world.createObject("room3_lcz_b").addComponent<testkit::FakeLevelObject>();
        other.ObjectID = "room3_lcz_b";
        other.EventState = eventState;
        return other;
    }
    engine::GameObject* victim = nullptr;
    engine::GameObject* decal = nullptr;
    engine::GameObject* bigDecal = nullptr;
    room3* script = nullptr;
};

TEST(ThreeWayEvent, TheDragSinksTheVictimThenTheBodyFallsAndThePropsGo) {
    ThreeWay t;
    t.neighbour(0);  // an untouched room of its kind: this one plays the drag without a draw
    t.activate();
    t.world.runFrames(1);
    EXPECT_EQ(t.lv->EventState, 2);
    EXPECT_EQ(t.starts("Decay2"), 1);
    // Just past the two seconds of Decay2. The victim has had less than a tenth of a second to
    // sink, so it is still above 4.
    t.world.runFor(2.05);
    EXPECT_EQ(t.lv->EventState, 3);
    EXPECT_EQ(t.starts("Horror0"), 1);
    EXPECT_GT(t.victim->transform().position().y, 4) << "the victim has just begun to sink";
    t.world.runFor(0.6);  // 5 units at 10 a second
    // At 10 a second the 0.6 seconds would carry it 6 units, one too many, so exactly 0 shows that
    // the fall stops at the last point.
    EXPECT_EQ(t.victim->transform().position().y, 0);
    EXPECT_EQ(t.lv->EventState, 4);
    EXPECT_EQ(t.starts("BodyFall"), 1) << "started twice in one frame, heard once";
    t.world.runFor(6.6);
    EXPECT_EQ(t.lv->EventState, room3::kFinished);
    // One more frame, so that the props removed at the finish are really gone from the world.
    t.world.runFrames(1);
    EXPECT_EQ(t.world.find("LastPoint"), nullptr);
    EXPECT_EQ(t.world.find("SinkholeFall"), nullptr);
    EXPECT_NE(t.world.find("Victim"), nullptr) << "the victim and its decal stay";
}

TEST(ThreeWayEvent, TheNeighboursDecideTheVariantOrDropTheEvent) {
    struct Case {
        std::vector<int> neighbours;
        int state;  // after the first frame; 0: dropped
    };
    // A lone untouched neighbour leaves the drag to this room, and one in state 1 or 3 leaves it
    // the sinkhole. With both kinds already about, the event is dropped and its object goes.
    for (const Case& k : {Case{{0}, 2}, Case{{1}, room3::kSinkhole}, Case{{3}, room3::kSinkhole}, Case{{0, 1}, 0},
                          Case{{-1}, -1}}) {
        SCOPED_TRACE(::testing::PrintToString(k.neighbours));
        ThreeWay t;
        for (int n : k.neighbours) t.neighbour(n);
        t.activate();
        t.world.runFrames(1);
        if (k.state >= 0) {
            EXPECT_EQ(t.lv->EventState, k.state);
            EXPECT_EQ(t.world.find("Event") == nullptr, k.state == 0);
        } else {
            EXPECT_GE(t.lv->EventState, 1) << "a negative state tells nothing: the draw decides";
        }
    }
}

TEST(ThreeWayEvent, TheSinkholePullsANearPlayerDownIntoTheDimensionAtEveryApproach) {
    ThreeWay t;
    t.neighbour(1);
    auto& hub = t.world.createObject("Templates").addComponent<world::RoomTemplates>();
    auto& saving = t.world.createObject("SaveLoad").addComponent<testkit::FakeSave>();
    saving.canSave = true;
    engine::GameObject& dimension = t.world.createObject("room2pd");
    dimension.transform().setPosition({500, -100, 500});
    dimension.setActive(false);  // far away, the culling has it off
    // Ten units from the decal, well outside its reach of 2.
    t.player->transform().setPosition({20, 0, 0});
    t.activate();
    t.world.runFrames(1);
    EXPECT_TRUE(t.bigDecal->activeSelf());
    EXPECT_EQ(t.world.find("Victim"), nullptr);
    t.world.runFor(1);
    EXPECT_EQ(t.player->transform().position().x, 20) << "far from it nothing pulls";

    // Two rounds, because the sinkhole must work again after it has taken the player once. Each
    // round adds a blackout of 3, but the fall sound is not repeated.
    for (int approach = 1; approach <= 2; ++approach) {
        SCOPED_TRACE(approach);
        t.player->transform().setPosition({11.5f, 0, 0});  // within 2 of the decal
        t.world.runFor(2.0);
        EXPECT_LT(t.player->transform().position().y, 0) << "pulled down";
        t.world.runFor(2.0);
        EXPECT_NEAR(t.player->transform().position().x, 500, 0.01f);
        EXPECT_NEAR(t.player->transform().position().y, -100 + room3::kAboveTheDimension, 0.01f);
    }
    EXPECT_EQ(t.starts("SinkholeFall"), 1) << "the fall sound once per life of the event";
    EXPECT_EQ(t.blink->blackouts, (std::vector<float>{3, 3}));
    EXPECT_EQ(hub.roomName, "room2pd") << "the dimension's wounds apply";
    EXPECT_FALSE(saving.canSave) << "no saving inside";
}

TEST(ThreeWayEvent, RestoresPutTheVictimDownOrReplayTheDrag) {
    struct Case {
        int saved;
        float victimY;
        const char* heard;
    };
    // States 2 and 3 start with the victim still up at 5 and their sound played again. States 4
    // and 5 put it down at once, and 5 does so in silence. The tolerance of 0.2 allows for the
    // first frame of sinking in state 3.
    for (const Case& k : {Case{2, 5, "Decay2"}, Case{3, 5, "Horror0"}, Case{4, 0, "BodyFall"}, Case{5, 0, nullptr}}) {
        SCOPED_TRACE(k.saved);
        ThreeWay t;
        t.lv->EventState = k.saved;
        t.activate();
        t.world.runFrames(1);
        EXPECT_NEAR(t.victim->transform().position().y, k.victimY, 0.2f) << "from the template's place, or put down";
        if (k.heard) EXPECT_EQ(t.starts(k.heard), 1);
        if (!k.heard) EXPECT_EQ(t.audio().events().size(), 0u);
    }
}

}  // namespace
