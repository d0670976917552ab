// The shadow chamber's cycle, the player's entry and the dark.
#include <gtest/gtest.h>

#include "devices/door_script.hpp"
#include "engine/anim/animation.hpp"
#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "engine/render/render_settings.hpp"
#include "events/room205.hpp"

namespace {

using eventtest::clip;

// Builds the chamber round the script and runs one frame, so a fresh room has begun its cycle and
// a saved one is restored before a test looks at it.
struct ShadowChamber : eventtest::Scene {
    explicit ShadowChamber(int saved = 0) : Scene("room205") {
        sounds().ZEV205 = {clip("205Enter"), clip("205Horror")};
        // Nine distinct names, so the tests can tell which of the damage sounds the dark draws
        // from.
        for (int i = 0; i < 9; ++i) sounds().DamageSFX.push_back(clip("Damage" + std::to_string(i + 1)));
        door = &world.createObject("Door").addComponent<devices::DoorScript>();
        door->transform().setPosition({0, 0, -10});
        lamp = &room->createChild("Lamp");
        host = &room->createChild("room205");
        host->createChild("DoorPoint").transform().setPosition({0, 0, -9});
        for (const char* name : {"Demon1", "Demon2", "Demon3", "Woman"}) {
            engine::GameObject& body = host->createChild(name);
            body.transform().setLocalPosition({0, 0.9f, 0});
            // All four bodies start hidden, so one that shows was brought in by the script.
            body.setActive(false);
        }
        // Must be set before the fit and the first frame, which pick a fresh cycle or a restored
        // step by it.
        lv->EventState = saved;
        events::room205::script().fit(*host, *room);
        script = host->getComponent<events::room205>();
        script->lo = lv;
        playerBox = &player->addComponent<engine::BoxCollider>();
        world.runFrames(1);
    }
    bool shown(const char* name) {
        // Gives false for a name that is not there. It reads the body's own switch, so a chamber
        // that is itself switched off does not change the answer.
        engine::Transform* t = host->transform().find(name);
        return t && t->gameObject().activeSelf();
    }
    std::string clipOf(const char* name) {
        // Needs a name that exists and a body with an Animation. The fixture adds none, so this
        // holds once the script has been set up; a missing clip comes back as an empty name.
        auto* anim = host->transform().find(name)->gameObject().getComponent<engine::Animation>();
        return anim->clip ? anim->clip->name : "";
    }
    void walkIn() {
        script->onTriggerEnter(*playerBox);
        world.runFrames(1);
    }

    devices::DoorScript* door = nullptr;
    engine::GameObject* lamp = nullptr;
    engine::GameObject* host = nullptr;
    events::room205* script = nullptr;
    engine::BoxCollider* playerBox = nullptr;
};

// Even states are the steps reached here up to 8, each later one following a flicker: 2 and 4
// change the woman's pose, and 8 brings the first demon. By 13 all three are in, and 205Horror has
// started three times, once for each demon.
TEST(ShadowChamber, TheCycleBringsThePosesAndTheDemonsInOnItsTimerEachAfterAFlicker) {
    ShadowChamber c;
    EXPECT_EQ(c.achievements->granted, std::vector<std::string>{"205"});
    c.world.runFor(0.6f);
    EXPECT_EQ(c.lv->EventState, 2);
    EXPECT_TRUE(c.shown("Woman"));
    EXPECT_EQ(c.clipOf("Woman"), "woman_provocative_pose3");
    bool flipped = false;
    // Looks after every frame, because a door that opened and shut again in between would pass
    // unnoticed if it were read only at the end.
    for (int frame = 0; frame < 950; ++frame) {
        c.world.runFrames(1);
        flipped |= c.door->opened;
    }
    EXPECT_FALSE(flipped) << "no door flips before a demon is in";
    EXPECT_EQ(c.lv->EventState, 2);
    c.world.runFor(2.5f);
    EXPECT_EQ(c.lv->EventState, 4) << "past 20 on the timer, a second's flicker, then the next pose";
    EXPECT_EQ(c.clipOf("Woman"), "woman_provocative_pose2");
    EXPECT_TRUE(c.lamp->activeSelf());
    c.world.runFor(22);
    EXPECT_EQ(c.lv->EventState, 8);
    EXPECT_TRUE(c.shown("Demon3"));
    EXPECT_EQ(c.starts("205Horror"), 1);
    c.world.runFor(50);
    EXPECT_EQ(c.lv->EventState, 13);
    EXPECT_TRUE(c.shown("Demon1") && c.shown("Demon2") && c.shown("Demon3"));
    EXPECT_EQ(c.clipOf("Demon1"), "demon1_abuseloop");
    EXPECT_EQ(c.starts("205Horror"), 3);
    EXPECT_EQ(c.achievements->granted.size(), 1u);
}

TEST(ShadowChamber, ThePlayersEntryTurnsTheDemonsToTheDoorPutsTheLightOutAndTheDarkStrikes) {
    ShadowChamber c;
    // Gives the cycle time to show the woman, so that her absence after the entry means something.
    c.world.runFor(3);
    c.walkIn();
    EXPECT_EQ(c.lv->EventState, events::room205::kEntered);
    EXPECT_FALSE(c.door->opened);
    EXPECT_FALSE(c.shown("Woman"));
    EXPECT_TRUE(c.shown("Demon1") && c.shown("Demon2") && c.shown("Demon3"));
    EXPECT_EQ(c.clipOf("Demon2"), "demon2_door");
    EXPECT_EQ(c.starts("205Enter"), 1);
    c.walkIn();
    EXPECT_EQ(c.starts("205Enter"), 1) << "once";
    // The entry is not yet the dark: the demons stand at the door for some seconds first, and only
    // then do the lamp and the demons go.
    c.world.runFor(7.6f);
    EXPECT_EQ(c.lv->EventState, events::room205::kDark);
    EXPECT_FALSE(c.lamp->activeSelf() || c.shown("Demon1"));
    // The wounds mount slowly, so after 30 s the test asks just for more than 0.4 and for the
    // death text to be in place. The kill itself is looked for after another 60 s. Of the damage
    // sounds checked, the third and fourth may play and the first, second and fifth may not.
    c.world.runFor(30);
    EXPECT_GT(c.health->Injuries, 0.4f);
    EXPECT_EQ(c.health->deathMSG, events::room205::kDeathText);
    EXPECT_GT(c.starts("Damage3") + c.starts("Damage4"), 0);
    EXPECT_EQ(c.starts("Damage1") + c.starts("Damage2") + c.starts("Damage5"), 0);
    c.world.runFor(60);
    ASSERT_FALSE(c.health->hits.empty()) << "beyond 5 of wounds the dark kills";
    EXPECT_EQ(c.health->hits[0].second, events::room205::kDeathText);
}

TEST(ShadowChamber, TheDarkSparesADeadPlayerAndOneWhoHasLeft) {
    for (bool dead : {true, false}) {
        SCOPED_TRACE(dead);
        ShadowChamber c(events::room205::kDark);
        // Both cases enter first, so the dark has a player to strike. What spares him is then his
        // blood loss of 100 or his leaving, and the wounds must still be exactly 0 after 20 s.
        c.walkIn();
        if (dead) c.health->Bloodloss = 100;
        if (!dead) c.script->onTriggerExit(*c.playerBox);
        c.world.runFor(20);
        EXPECT_EQ(c.health->Injuries, 0);
    }
}

TEST(ShadowChamber, TheScenesShadowsAreOnOnlyWhileTheChamberIsActive) {
    ShadowChamber c;
    auto& render = c.world.addSystem<engine::RenderSettings>();
    // A value that is neither Off nor All, so both changes below must come from the script. Coming
    // back sets All and a distance of 20; it does not bring this Hard back.
    render.shadows = engine::ShadowKinds::Hard;
    c.room->setActive(false);  // the culling takes the room away
    EXPECT_EQ(render.shadows, engine::ShadowKinds::Off);
    EXPECT_EQ(render.shadowDistance, 0);
    c.room->setActive(true);
    EXPECT_EQ(render.shadows, engine::ShadowKinds::All);
    EXPECT_EQ(render.shadowDistance, 20);
}

TEST(ShadowChamber, ARestoredChamberShowsWhatItsStepHasBroughtIn) {
    struct Case {
        int saved;
        const char* woman;
        bool demon3, demon1;
    };
    // The third demon is in by step 8 and the first by step 12, both with the woman in pose 1. At
    // 66, past the entry, no body checked here shows, so there is no pose to compare. A restored
    // room grants no achievement again.
    for (const Case& k : {Case{8, "woman_provocative_pose1", true, false}, Case{12, "woman_provocative_pose1", true, true},
                          Case{66, "", false, false}}) {
        SCOPED_TRACE(k.saved);
        ShadowChamber c(k.saved);
        EXPECT_TRUE(c.achievements->granted.empty());
        EXPECT_EQ(c.shown("Woman"), k.saved < 64);
        if (k.saved < 64) EXPECT_EQ(c.clipOf("Woman"), k.woman);
        EXPECT_EQ(c.shown("Demon3"), k.demon3);
        EXPECT_EQ(c.shown("Demon1"), k.demon1);
    }
}

}  // namespace
