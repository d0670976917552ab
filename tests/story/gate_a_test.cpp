/*
 * Runs the two courses of the Gate A ending, chosen by whether the old creature was captured, and
 * the separate volume that ends the escape. The fixture builds the area switched off and begin()
 * activates it, so captured, the waypoints and the door must be set up before that call. From
 * there the scene runs on its own timers, and the tests compare sounds, objects, hits and the end
 * screen with offsets from the activation or from the event that started the last stretch. The
 * creature's walk is timed by distance and speed, so the positions in the fixture decide the
 * expected times.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/play/image_color.hpp"
#include "story/gate_a.hpp"
#include "story/gate_a_triggers.hpp"
#include "story_scene.hpp"

using namespace storytest;

namespace {

// The same text is expected from the shot at the gate and from the kill volume, so both checks
// share it.
constexpr const char* kDeath = "CH-2 to control. Shot down a runaway Class D at Gate A.";

struct GateA : StoryScene {
    engine::GameObject* area = nullptr;
    story::gateA* gate = nullptr;
    FakeOldCreature* old = nullptr;
    engine::GameObject* creatureCopy = nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* canvas = nullptr;
    devices::DoorScript* ci = nullptr;

    // With recontained true the squad's course runs, otherwise the creature's escape. A waypoints
    // value of 0 gives the creature no path, which ends its walk at once.
    explicit GateA(bool recontained, int waypoints = 2) {
        auto& creature = world.createObject("106");
        old = &creature.addComponent<FakeOldCreature>();
        // Decides the course of the scene, so it is set before the area is activated.
        old->captured = recontained;
        area = &world.createObject("GateA");
        area->setActive(false);
        gate = &area->addComponent<story::gateA>();
        creatureCopy = &point("106copy", {0, 0, 0});
        creatureCopy->setActive(false);
        gate->zev106 = &creatureCopy->addComponent<engine::Animation>();
        // Two waypoints 6 units apart: 5 s of walk at 1.2 a second.
        for (int i = 0; i < waypoints; ++i)
            gate->waypoints.push_back(&point("Way", {0, 0, 6.0f * static_cast<float>(i)}));
        group = &point("Captured", {0, 0, 40});
        group->setActive(false);
        gate->capturedObjects = group;
        // 30 units from where the group starts at z 40; the squad's walking time follows from this
        // distance.
        gate->mtfWay = &point("mtfWay", {0, 0, 10});
        canvas = &world.createObject("canvas");
        auto& picture = canvas->createChild("Image");
        // Starts translucent, so that the later turn to full white can be told from the picture's
        // own colour.
        picture.addComponent<engine::ui::Image>().color = engine::Color{1, 1, 1, 0.3f};
        picture.addComponent<frontend::ImageColor>();
        canvas->setActive(false);
        gate->canvas = canvas;
        gate->alarm = &source("alarm");
        gate->gun = &source("gun");
        gate->shootSound = &source("shootSound");
        gate->stop = &source("stop");
        gate->zev106escape = &source("zev106escape");
        gate->bell = &source("bell");
        ci = &addDoor({5, 0, 5});
        gate->CI = ci;
        // 70 units from the group, well outside the 15 at which a near player makes the squad stop
        // early.
        player.object->transform().setPosition({0, 0, -30});
        world.runFrames(1);
    }
    // Returns the time before the first frame of the active area, so that offsets count from the
    // activation itself.
    double begin() {
        area->setActive(true);
        const double t0 = world.time().time;
        world.runFrames(1);
        return t0;
    }
};

TEST(GateAEscape, TheCreatureWalksOutAtItsTimesAndShootsAPlayerStillBeforeTheGateDoor) {
    GateA s(false);
    const double t0 = s.begin();
    EXPECT_EQ(s.clipsStartedOn("zev106escape"), std::vector<std::string>{"106Escape"});
    // Taken by name while the creature still exists; the handle then shows its destruction a frame
    // later.
    engine::Handle<engine::GameObject> facilityCreature = s.world.find("106");
    s.world.runFrames(1);
    EXPECT_FALSE(facilityCreature) << "the facility's creature no longer acts";
    s.runUntil(t0 + 5.95);
    EXPECT_FALSE(s.creatureCopy->activeSelf());
    s.runUntil(t0 + 6.05);
    EXPECT_TRUE(s.creatureCopy->activeSelf());
    s.runUntil(t0 + 13.05);
    EXPECT_FALSE(s.gate->walk);
    // The walk starts about 13.1 s in. Adding 5 s for the 6 units gives the 18.1 s on which the
    // shot below depends.
    s.runUntil(t0 + 13.15);
    EXPECT_TRUE(s.gate->walk);
    EXPECT_FALSE(s.gate->lookatzev);
    s.runUntil(t0 + 14.15);
    EXPECT_TRUE(s.gate->lookatzev);
    // 6 units at 1.2 a second: the walk ends about 18.1 s in, the shot two frames later.
    s.runUntil(t0 + 18.05);
    EXPECT_TRUE(s.player.health->hits.empty());
    s.runUntil(t0 + 18.3);
    ASSERT_EQ(s.player.health->hits.size(), 1u);
    // The player is still in front of the gate door when the walk ends, so one hit far above any
    // health is dealt with the control message.
    EXPECT_EQ(s.player.health->hits[0], (std::pair<float, std::string>{9999, kDeath}));
    s.runUntil(t0 + 24.2);
    ASSERT_EQ(s.startTimesOf("Franklin").size(), 1u);
    EXPECT_NEAR(s.startTimesOf("Franklin")[0] - t0, 24.1, 0.05);
    s.runUntil(t0 + 47.75);
    ASSERT_EQ(s.startTimesOf("HIDTurret").size(), 1u);
    EXPECT_NEAR(s.startTimesOf("HIDTurret")[0] - t0, 40.1, 0.05);
    EXPECT_TRUE(s.canvas->activeSelf());
    ASSERT_FALSE(s.shake->shakes.empty());
    EXPECT_EQ(s.shake->shakes.back().duration, 8.9f);
    // The canvas goes off between 47.75 and 56.35 s, and light has fallen by then too, so the
    // scene leaves nothing switched on.
    s.runUntil(t0 + 56.35);
    EXPECT_FALSE(s.canvas->activeSelf());
    EXPECT_FALSE(s.gate->light);
}

TEST(GateAEscape, APlayerWhoCannotBeHurtDrawsOneShotEveryTwoSeconds) {
    GateA s(false, 0);
    const double t0 = s.begin();
    // With no waypoints the walk that starts at 13.1 s is over in the same moment, so the first
    // shot falls before 13.2 s.
    s.runUntil(t0 + 13.2);
    EXPECT_TRUE(s.gate->end) << "no path: the walk ends at once";
    const std::size_t first = s.player.health->hits.size();
    EXPECT_EQ(first, 1u);
    s.runUntil(t0 + 13.2 + 10);
    EXPECT_GE(s.player.health->hits.size(), 5u);
    // Ten seconds at one shot every two add five to the first, six in all; the lower bound of five
    // allows for a shot that slips past the end.
    EXPECT_LE(s.player.health->hits.size(), 6u) << "one shot per cease-fire, not one a frame";
}

TEST(GateAEscape, PassingTheGateDoorSavesThePlayerFromTheShotButNotFromTheKillVolume) {
    GateA s(false);
    auto& volume = s.world.createObject("GateDoorVolume");
    auto& door = volume.addComponent<story::gateAdoor>();
    door.gatea = s.gate;
    door.door = s.ci;
    // Opened first, so that its being shut after the player's passage can be seen.
    s.ci->UseDoor(true);
    const double t0 = s.begin();
    auto& creature = s.world.createObject("Creature").addComponent<engine::BoxCollider>();
    door.onTriggerEnter(creature);
    EXPECT_FALSE(s.gate->save) << "only the player passes the gate door";
    door.onTriggerEnter(*s.playerBody);
    EXPECT_TRUE(s.gate->save);
    s.runUntil(t0 + 0.5);
    EXPECT_FALSE(s.ci->opened) << "the gate door shuts behind the player";
    for (auto* button : s.ci->gameObject().getComponentsInChildren<devices::testhand>(true)) EXPECT_FALSE(button->door);
    // The component removes itself after the player has passed, while the volume's object stays.
    EXPECT_EQ(volume.getComponent<story::gateAdoor>(), nullptr) << "the volume fires once";
    // Well past the end of the creature's walk at about 18.1 s, when an unsaved player would have
    // been shot.
    s.runUntil(t0 + 30);
    EXPECT_TRUE(s.gate->end);
    EXPECT_TRUE(s.player.health->hits.empty());
    s.gate->onTriggerEnter(creature);
    EXPECT_TRUE(s.player.health->hits.empty());
    // The save flag covers the shot only: stepping into the area's own volume still kills, though
    // another body there does no harm.
    s.gate->onTriggerEnter(*s.playerBody);
    ASSERT_EQ(s.player.health->hits.size(), 1u);
    EXPECT_EQ(s.player.health->hits[0].second, kDeath);
}

TEST(GateARecontained, TheSquadStopsThePlayerAndElevenSecondsLaterTheRunEndsWithEndingOne) {
    for (bool playerRunsUp : {false, true}) {
        GateA s(true);
        const double t0 = s.begin();
        EXPECT_TRUE(s.clipsStartedOn("zev106escape").empty());
        EXPECT_TRUE(s.group->activeSelf());
        for (auto* button : s.ci->gameObject().getComponentsInChildren<devices::testhand>(true))
            EXPECT_FALSE(button->enabled()) << "the door's buttons are off";
        // At z 26 the player is 14 units from the group at z 40, just inside the 15 that stop it.
        if (playerRunsUp) s.player.object->transform().setPosition({0, 0, 26});
        // The group walks 30 units at 1.5 a second to come within 3 of its point,
        // or stops at once within 15 of a player who runs up.
        const double stopAt = playerRunsUp ? 0 : 18;
        // Stopping 3 short of a point 30 away leaves 27 units, and at 1.5 a second that takes 18
        // s. With a player near, the stop is due at 0.
        s.runUntil(t0 + stopAt - 0.1);
        EXPECT_TRUE(s.startTimesOf("STOPRIGHTTHERE").empty()) << playerRunsUp;
        s.runUntil(t0 + stopAt + 0.1);
        ASSERT_EQ(s.startTimesOf("STOPRIGHTTHERE").size(), 1u) << playerRunsUp;
        EXPECT_FALSE(s.controller->enabled()) << "the player is frozen";
        // Later times count from the line itself and not from the activation, so both cases can
        // share the same offsets.
        const double stopped = s.startTimesOf("STOPRIGHTTHERE")[0];
        s.runUntil(stopped + 7.95);
        EXPECT_FALSE(s.canvas->activeSelf());
        s.runUntil(stopped + 8.05);
        EXPECT_TRUE(s.canvas->activeSelf());
        EXPECT_EQ(s.canvas->getComponentInChildren<engine::ui::Image>()->color, engine::Color::white());
        EXPECT_EQ(s.clipsStartedOn("bell"), std::vector<std::string>{"Bell1"});
        // The screen turns white at 8 s after the stop and the end screen follows at 11.
        EXPECT_NEAR(s.runUntilEndScreen(t0 + 60) - stopped, 11, 0.05);
        s.runUntil(s.world.time().time + 2.1);
        EXPECT_EQ(s.endingPlayed(), 1);
        EXPECT_EQ(s.startTimesOf("STOPRIGHTTHERE").size(), 1u);
        EXPECT_TRUE(s.player.health->hits.empty());
        EXPECT_FALSE(s.creatureCopy->activeSelf());
    }
}

TEST(GateAEscapeEnd, ThePlayerLosesControlTheScreenTurnsWhiteAtSevenAndTheRunEndsAtElevenWithEndingZero) {
    // begin() is not called here, so the area stays off and what is seen comes from the end volume
    // alone.
    GateA s(false);
    auto& volume = s.world.createObject("EndVolume");
    auto& end = volume.addComponent<story::gateATrigger>();
    end.canvas = s.canvas;
    end.mtf = &s.world.createObject("mtf");
    end.mtf->setActive(false);
    s.world.runFrames(1);
    auto& creature = s.world.createObject("Creature").addComponent<engine::BoxCollider>();
    // Another body must leave the canvas off; the volume has to be still unused when the player
    // enters.
    end.onTriggerEnter(creature);
    EXPECT_FALSE(s.canvas->activeSelf());
    const double t0 = s.world.time().time;
    end.onTriggerEnter(*s.playerBody);
    EXPECT_FALSE(s.controller->enabled());
    EXPECT_TRUE(end.mtf->activeSelf());
    EXPECT_TRUE(s.canvas->activeSelf());
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("FPSController"), (std::vector<std::string>{"Bell1", "CI"}));
    s.runUntil(t0 + 6.95);
    // The canvas has been on since the entry, but its picture keeps its own colour until seven
    // seconds have passed.
    EXPECT_NE(s.canvas->getComponentInChildren<engine::ui::Image>()->color, engine::Color::white());
    EXPECT_TRUE(s.end->input->activeSelf());
    s.runUntil(t0 + 7.05);
    EXPECT_EQ(s.canvas->getComponentInChildren<engine::ui::Image>()->color, engine::Color::white());
    EXPECT_FALSE(s.end->input->activeSelf());
    EXPECT_EQ(s.clipsStartedOn("FPSController").back(), "Bell2");
    EXPECT_NEAR(s.runUntilEndScreen(t0 + 30) - t0, 11, 0.05);
    EXPECT_FALSE(s.canvas->activeSelf());
    s.runUntil(s.world.time().time + 2.1);
    // Ending 0 belongs to the escape, while the recontained course above ends with 1.
    EXPECT_EQ(s.endingPlayed(), 0);
}

}  // namespace
