// The machine's controller: its intake volume, the timeline of a run, the
// treatment of its occupant, the refused second turn and the pass over the
// intake's items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "items/apparitions/zev5131.hpp"
#include "machine_scene.hpp"

namespace refinertest {
namespace {

using Names = std::vector<std::string>;

TEST(ZEV914, TheIntakeListsEachItemColliderInsideAndKnowsThePlayerApart) {
    MachineScene s;
    items::ItemScript& key = s.place("key1");
    items::ItemScript& vest = s.place("vest");
    s.world.runFrames(2);
    ASSERT_EQ(s.machine->gameobjects.size(), 2u);
    vest.transform().setPosition(kAway + Vec3{3, 0, 0});
    s.world.runFrames(2);
    ASSERT_EQ(s.machine->gameobjects.size(), 1u);
    EXPECT_EQ(s.machine->gameobjects[0].get(), &key);
    EXPECT_FALSE(s.machine->Player);

    s.enterIntake();
    EXPECT_EQ(s.machine->Player.get(), s.player.object);
    EXPECT_EQ(s.machine->gameobjects.size(), 1u) << "the player is never an intake item";
    s.player.object->transform().setPosition(kAway);
    s.world.runFrames(2);
    EXPECT_FALSE(s.machine->Player);
}

TEST(ZEV914, ARunShutsTheBoothsAtOneAndAHalfSecondsAndOpensThemAtFourteen) {
    MachineScene s;
    EXPECT_TRUE(s.door1->opened) << "a shut booth is opened when the machine starts";
    EXPECT_TRUE(s.door2->opened) << "an open one stays open";
    EXPECT_FALSE(s.machine->working);
    s.turnKey();
    EXPECT_TRUE(s.machine->working);
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("914"), Names{"Refining"}) << "the refining sound starts with the turn";
    struct Moment {
        double at;
        bool open, working;
    };
    // The moments stand just either side of the stages: 1.45 and 1.55 around 1.5 s, 13.9 and 14.05
    // around 14 s. They must stay in rising order, since one scene runs through them all; 20
    // checks that the booths stay open afterwards.
    for (Moment m : {Moment{1.45, true, true}, Moment{1.55, false, true}, Moment{13.9, false, true}, Moment{14.05, true, false},
                     Moment{20, true, false}}) {
        s.runTo(m.at);
        EXPECT_EQ(s.door1->opened, m.open) << m.at;
        EXPECT_EQ(s.door2->opened, m.open) << m.at;
        EXPECT_EQ(s.machine->working, m.working) << m.at;
    }
    EXPECT_EQ(s.clipsStartedOn("914"), Names{"Refining"});
}

TEST(ZEV914, TheOccupantIsBlackedOutAtOneAndAHalfSecondsAndOnRoughKilled) {
    for (int setting = 0; setting < 5; ++setting) {
        MachineScene s;
        s.machine->g = setting;
        s.enterIntake();
        s.turnKey();
        s.runTo(1.45);
        EXPECT_TRUE(s.blink->blackouts.empty());
        s.runTo(1.55);
        SCOPED_TRACE("setting " + std::to_string(setting));
        EXPECT_EQ(s.blink->blackouts, std::vector<float>{10});
        // Only 0 kills. Setting 1 is rough for items, yet its occupant is blacked out and takes no
        // hit.
        if (setting == 0) {
            ASSERT_EQ(s.player.health->hits.size(), 1u);
            EXPECT_EQ(s.player.health->hits[0].first, 999999.0f);
            EXPECT_EQ(s.player.health->hits[0].second, refiner::ZEV914::kRoughDeath);
            EXPECT_EQ(s.clipsStartedOn("FPSController"), Names{"PlayerDeath"});
        } else {
            EXPECT_TRUE(s.player.health->hits.empty());
            EXPECT_TRUE(s.clipsStartedOn("FPSController").empty());
        }
        // The move happens between 6.9 and 7.1 s and applies on setting 0 too, so a killed player
        // is carried out as well.
        s.runTo(6.9);
        EXPECT_LT(engine::distance(s.player.object->transform().position(), kIntake), 0.1f);
        s.runTo(7.1);
        EXPECT_LT(engine::distance(s.player.object->transform().position(), kOutput), 0.1f) << "out through the machine";
        EXPECT_EQ(s.player.stamina->supermen, setting >= 3 ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(s.machine->itemsRefined, 0) << "the player is not an item";
    }
}

TEST(ZEV914, AnOccupantWhoLeavesBeforeTheBoothsShutIsSpared) {
    MachineScene s;
    s.machine->g = 0;
    s.enterIntake();
    s.turnKey();
    // Out after the turn but before 1.5 s. The machine must go by who is inside when the booths
    // shut, not when the key turns; on setting 0 a wrong treatment would show as a hit.
    s.runTo(1.0);
    s.player.object->transform().setPosition(kAway);
    s.runTo(7.1);
    EXPECT_TRUE(s.blink->blackouts.empty());
    EXPECT_TRUE(s.player.health->hits.empty());
    // The run goes on without its occupant: the booths are shut, and the move at 7 s leaves the
    // absent player where they stand.
    EXPECT_FALSE(s.door1->opened);
    EXPECT_LT(engine::distance(s.player.object->transform().position(), kAway), 0.1f);
}

TEST(ZEV914, ASecondTurnDuringARunIsRefused) {
    MachineScene s;
    s.machine->g = 0;
    s.enterIntake();
    s.turnKey();
    // Late enough that the occupant has been treated and moved, and one second before the booths
    // open. An accepted turn would have a run of its own, still working at 14.05.
    s.runTo(13);
    EXPECT_FALSE(s.machine->Use(true));
    s.runTo(14.05);
    EXPECT_TRUE(s.door1->opened);
    EXPECT_FALSE(s.machine->working);
    s.runTo(30);
    EXPECT_TRUE(s.door1->opened) << "no second booth stage shuts the booths after the run";
    EXPECT_EQ(s.player.health->hits.size(), 1u) << "the occupant is treated once";
    EXPECT_EQ(s.blink->blackouts.size(), 1u);
    EXPECT_TRUE(s.machine->Use(true)) << "once the run is over the key turns again";
}

// What the output booth holds after the pass, and what the count says.
struct PassCase {
    int setting;
    Names intake;
    // Vector equality compares order and repeats, so names must be listed in sorted order and once
    // per item lying there.
    Names output;  // sorted
};

TEST(ZEV914, ThePassRefinesEachItemOfTheIntakeIntoTheOutputBooth) {
    // These rows use recipes that don't draw, so the results are fixed. For zev148 with hazmat on
    // 2, hazmat's own row makes nothing and the item itself is used up: only heavyhazmat is left.
    // With a gasmask, the gasmask's row makes a new gasmask besides the heavygasmask, so two come
    // out. One zev427 serves both pills, and is gone afterwards.
    const PassCase cases[] = {
        // Nothing leaves the rough settings but what a row made.
        {0, {"veryfinesyringe", "key1", "cup", "zev148"}, {"electronics", "zev148ingot"}},
        // Items with no row on the finer settings come out as they went in.
        {2, {"cup", "zev148", "veryfineradio"}, {"cup", "veryfineradio", "zev148"}},
        {2, {"cup", "zev148", "hazmat"}, {"cup", "heavyhazmat"}},
        // Only the last wearable of the intake is worked into the zev148, and its own row still applies.
        {3, {"vest", "zev148", "hazmat"}, {"finevest", "heavyhazmat"}},
        {2, {"zev148", "gasmask"}, {"gasmask", "heavygasmask"}},
        // The zev427 goes into every pill of the intake.
        {3, {"pill", "zev427", "pill"}, {"zev500death", "zev500death"}},
        {3, {"pill"}, {"zev427"}},
        // The radio comes out beside what it made.
        {4, {"radio"}, {"radio", "veryfineradio"}},
        {4, {"veryfineradio", "veryfinesyringe"}, {}},
        {4, {"mastercard", "playingcard"}, {"key2", "key2"}},
    };
    for (const PassCase& c : cases) {
        MachineScene s;
        s.machine->g = c.setting;
        s.intake(c.intake);
        // If an item were not yet listed, the pass would miss it and the output check would seem
        // to blame the recipe.
        ASSERT_EQ(s.machine->gameobjects.size(), c.intake.size());
        s.turnKey();
        s.runTo(7.05);
        SCOPED_TRACE("setting " + std::to_string(c.setting) + ", " + c.intake.front());
        s.runTo(9);  // on the output booth's floor
        EXPECT_EQ(s.lyingAt(kOutput), c.output);
        EXPECT_EQ(s.lyingAt(kIntake), Names{});
        // Counts inputs, whatever becomes of them: four on the first row, where two items come
        // out, and one for the lone radio, where there are two.
        EXPECT_EQ(s.machine->itemsRefined, static_cast<int>(c.intake.size()));
        EXPECT_TRUE(s.machine->gameobjects.empty());
    }
}

TEST(ZEV914, TheBellOnRoughSilencesItsFollowerWithTheBellsRefiningSound) {
    MachineScene s;
    s.machine->g = 1;
    // The handle turns false once its object is destroyed, so it can still be tested after the
    // follower has gone; a plain pointer would dangle.
    engine::Handle<engine::GameObject> follower(&s.world.createObject("513-1"));
    follower->addComponent<items::ZEV5131>();
    s.intake({"zev513"});
    s.turnKey();
    s.runTo(7.05);
    EXPECT_EQ(s.clipsStartedOn("914"), (Names{"Refining", "914Refine"}));
    s.world.runFrames(1);
    EXPECT_FALSE(follower) << "the bell's follower is gone";
    EXPECT_EQ(s.lyingAt(kOutput), Names{});
}

TEST(ZEV914, AnItemWhoseOutputTheGameLacksComesOutUnrefined) {
    Names names = MachineScene::defaultNames();
    std::erase(names, "electronics");
    MachineScene s(names);
    s.machine->g = 0;
    // On setting 0 the syringe would become electronics and be consumed. As that can't be made,
    // the syringe must survive, while key1, whose row makes nothing, is still destroyed: a failed
    // spawn and an empty recipe are told apart.
    s.intake({"veryfinesyringe", "key1"});
    // Has to exist before the pass, which logs the failure while the world runs.
    engine::LogCapture log;
    s.turnKey();
    s.runTo(7.05);
    EXPECT_EQ(s.lyingAt(kOutput), Names{"veryfinesyringe"});
    EXPECT_TRUE(log.contains("Cant Spawn in ZEV-914: electronics")) << testing::PrintToString(log.lines());
    EXPECT_FALSE(s.machine->SpawnRefinedItem("electronics"));
    EXPECT_TRUE(s.machine->SpawnRefinedItem("key2"));
}

TEST(ZEV914, ItemsThatLeaveTheIntakeBeforeThePassAreLeftOut) {
    MachineScene s;
    s.machine->g = 3;
    s.intake({"vest", "key1"});
    s.turnKey();
    s.runTo(3);
    items::ItemScript* vest = s.machine->gameobjects[0].get();
    vest->transform().setPosition(kAway + Vec3{3, 0, 0});
    s.runTo(7.05);
    EXPECT_EQ(s.lyingAt(kAway + Vec3{3, 0, 0}), Names{"vest"});
    // key1 alone was refined. What it became is not checked, since on setting 3 it depends on a
    // draw.
    EXPECT_EQ(s.machine->itemsRefined, 1);
}

}  // namespace
}  // namespace refinertest
