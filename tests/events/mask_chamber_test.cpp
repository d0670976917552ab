// The possessed mask's chamber: waking, the gas and door levers, the escape.
#include <gtest/gtest.h>

#include "content/lookup/resources_manager.hpp"
#include "devices/door_script.hpp"
#include "devices/gas_trigger.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "event_scene.hpp"
#include "events/room035.hpp"

namespace {

using eventtest::clip;
using engine::Vec3;

// The chamber with its creature, two levers, gas emitters and entrance door. The script makes the
// cell door itself when the event is shown, so cell stays null until show has run. Passing shown
// as false leaves the event inactive, which lets a test write script fields first, as a load
// would.
struct Chamber : eventtest::Scene {
    explicit Chamber(int saved = 0, bool shown = true) : Scene("room035") {
        auto& s = sounds();
        // The lengths matter as well as the names: the tests below time the walks and the gassings
        // by them. The number in a clip's name is its index in the list.
        s.ZEV035Help = {clip("Help0", 2), clip("Help1", 2)};
        s.ZEV035Gased = {clip("Gased0", 3), clip("Gased1", 3)};
        s.ZEV035GasedStop = {clip("GasedStop0"), clip("GasedStop1")};
        s.ZEV035GasedKilled = {clip("GasedKilled0"), clip("GasedKilled1")};
        s.ZEV035Closet = {clip("Closet0"), clip("Closet1")};
        s.ZEV035Escape = clip("Escape", 2);
        s.ZEV035GasedEscape = clip("GasedEscape", 2);
        s.ZEV035KilledEscape = clip("KilledEscape", 2);
        s.ZEV035GasedCloset = clip("GasedCloset");
        s.ZEV035GetUp = clip("GetUp");
        s.ZEV035KilledGetUp = clip("KilledGetUp");
        s.RoomAmbience = {clip("Fan"), clip("SteamHiss", 2)};
        auto& catalogue = world.createObject("Resources").addComponent<content::ResourcesManager>();
        // The cell door comes from this template, and its button starts out wired to the new door,
        // so a cell whose buttons are dead shows that the script cut them.
        catalogue.Objects.push_back(engine::makeTemplate("Door2Prefab", [](engine::GameObject& o) {
            auto& d = o.addComponent<devices::DoorScript>();
            o.createChild("Button").addComponent<devices::testhand>().door = &d;
        }));
        entrance = &world.createObject("Entrance").addComponent<devices::DoorScript>();
        entrance->transform().setPosition({0, 0, -10});
        entrance->gameObject().createChild("Button").addComponent<devices::testhand>().door = entrance;
        entrance->opened = true;
        // The levers start at opposite ends: 90 means the gas is off, and -90 means the cell is
        // shut.
        for (auto [name, angle] : {std::pair{"GasLever", 90.f}, {"DoorLever", -90.f}}) {
            engine::GameObject& handle = room->createChild(name).createChild("Handle");
            handle.addComponent<engine::BoxCollider>();
            auto& l = handle.addComponent<devices::Lever>();
            l.rotationX = angle;
            (std::string(name) == "GasLever" ? gas : doorLever) = &l;
        }
        addPart("ZEV035", {0, 0.9f, 6.5f});
        addPart("FacePoint", {0, 0, 4.5f});
        addPart("LeavePoint", {0, 0, 0});
        addPart("CellDoorPoint", {0, 0, 3.5f});
        addPart("EntrancePoint", {0, 0, -10});
        addPart("GasVolume");
        // A start lifetime of 0 stands for no gas, so a change to 3 can be read as the lever
        // having let it in.
        for (const char* name : {"Gas1", "Gas2"}) addPart(name).addComponent<engine::ParticleEmitter>().startLifetime = 0;
        addSound("Voice");
        addSound("Hiss");
        playerBox = &player->addComponent<engine::BoxCollider>();
        // Written before the script is fitted and the event shown, so the script meets the saved
        // state from its very first step.
        lv->EventState = saved;
        script = &fit<events::room035>(events::room035::script());
        player->transform().setPosition({0, 1, 0});
        if (shown) show();
    }
    void show() {
        activate();
        world.runFrames(1);
        // Read after the frame, when the script has made the door.
        cell = script->door.get();
    }
    void wake() {
        script->onTriggerEnter(*playerBox);
        world.runFrames(1);
    }
    void pull(devices::Lever* l) {
        l->Use();
        world.runFrames(1);
    }
    // Woken and come to the glass.
    void awake() {
        wake();
        // Long enough for the pause before the walk and for the walk itself. The flag is also
        // false before the walk begins, so a shorter wait could pass too early.
        world.runFor(6);
        ASSERT_FALSE(script->walk);
    }
    bool buttonsWork(devices::DoorScript* d) {
        // A button counts as working when it points back at this very door; one that points
        // nowhere or at another door does not.
        return d->gameObject().getComponentInChildren<devices::testhand>(true)->door.get() == d;
    }
    float lifetime() { return world.find("Gas1")->getComponent<engine::ParticleEmitter>()->startLifetime; }

    devices::DoorScript* cell = nullptr;
    devices::DoorScript* entrance = nullptr;
    devices::Lever* gas = nullptr;
    devices::Lever* doorLever = nullptr;
    engine::BoxCollider* playerBox = nullptr;
    events::room035* script = nullptr;
};

TEST(MaskChamber, TheCellHasItsOwnDoorAtItsMarkerShut) {
    Chamber c(0, false);
    c.show();
    ASSERT_TRUE(c.cell);
    EXPECT_EQ(c.cell->transform().position(), (Vec3{0, 0, 3.5f}));
    EXPECT_EQ(c.cell->transform().parent(), &c.room->transform()) << "it stays with the room";
    EXPECT_FALSE(c.cell->opened);
}

TEST(MaskChamber, ThePlayerWakesTheCreatureWhichComesToTheGlassAndAsksForHelp) {
    Chamber c;
    EXPECT_FALSE(c.buttonsWork(c.cell)) << "only the door lever works the cell";
    c.wake();
    EXPECT_EQ(c.lv->EventState, 1);
    EXPECT_EQ(c.achievements->granted, std::vector<std::string>{"035"});
    EXPECT_EQ(c.starts("GetUp"), 1);
    EXPECT_EQ(c.starts("Help0"), 1);
    c.wake();
    // The first plea lasts 2 s, so the walk is due at 0.7 x 2 = 1.4 s. The check at 1.3 s falls
    // before it and the one at 1.5 s after it.
    c.world.runFor(1.3f);
    EXPECT_EQ(c.starts("Help0"), 1) << "a second entry changes nothing";
    EXPECT_FALSE(c.script->walk);
    c.world.runFor(0.2f);
    EXPECT_TRUE(c.script->walk) << "0.7 of the first plea later";
    c.world.runFor(3);
    EXPECT_FALSE(c.script->walk);
    // The distance includes height, so the creature, which starts at y 0.9, must also have come
    // down to the marker's level.
    EXPECT_LT(engine::distance(c.script->zev035->transform().position(), Vec3{0, 0, 4.5f}), 0.1f);
    EXPECT_EQ(c.starts("Help1"), 1);
}

TEST(MaskChamber, TwoGassingsDownThenKillTheCreatureAndEachEarlyStopHasItsLine) {
    struct Case {
        float first, second;  // seconds each gassing lasts
        bool gased, killed;
        const char* heard;
    };
    // 5 s lets a gassing run its course and 1 s cuts it short. A first one that runs out sets
    // gased and a second one sets killed, each on its own: with 1 and 5 s the creature is killed
    // without ever being marked gased. The stop lines are numbered by gassing, so cutting the
    // second short plays GasedStop1.
    for (const Case& k : {Case{5, 5, true, true, "GasedKilled1"}, Case{1, 5, false, true, "GasedStop0"},
                          Case{5, 1, true, false, "GasedStop1"}}) {
        SCOPED_TRACE(k.heard);
        Chamber c;
        c.awake();
        c.pull(c.gas);
        EXPECT_EQ(c.starts("Gased0"), 1);
        EXPECT_EQ(c.lifetime(), 3);
        EXPECT_EQ(c.starts("SteamHiss"), 1);
        c.world.runFor(k.first);
        // Pulls alternate between letting the gas in and stopping it, so this one ends the first
        // gassing and the next begins the second.
        c.pull(c.gas);
        EXPECT_EQ(c.lifetime(), 0);
        c.pull(c.gas);
        EXPECT_EQ(c.starts("Gased1"), 1) << "an early stop still counts";
        c.world.runFor(k.second);
        c.pull(c.gas);
        EXPECT_EQ(c.script->gased, k.gased);
        EXPECT_EQ(c.script->killed, k.killed);
        // Reads 3 after two gassings in every case, so it runs one ahead of their number and
        // counts those cut short as well.
        EXPECT_EQ(c.script->gasTimes, 3);
        EXPECT_EQ(c.starts(k.heard), 1);
        c.pull(c.gas);
        EXPECT_EQ(c.starts("Gased0") + c.starts("Gased1"), 2) << "a third gassing says nothing";
        c.world.runFor(5);
        c.pull(c.gas);
    }
}

TEST(MaskChamber, TheDoorLeverOpensTheCellAndBringingItBackLetsTheCreatureOutWithItsLine) {
    struct Case {
        int gassings;
        const char* line;
    };
    // The number of completed gassings picks the farewell. Even after two, which mark the creature
    // killed, it still gets up and leaves, with a line of its own.
    for (const Case& k : {Case{0, "Escape"}, Case{1, "GasedEscape"}, Case{2, "KilledEscape"}}) {
        SCOPED_TRACE(k.line);
        Chamber c;
        c.awake();
        for (int i = 0; i < k.gassings; ++i) {
            c.pull(c.gas);
            c.world.runFor(5);
            c.pull(c.gas);
        }
        c.pull(c.doorLever);
        EXPECT_TRUE(c.cell->opened);
        // The first pull opened the cell; this second one shuts it, and that return is what starts
        // the escape.
        c.pull(c.doorLever);
        EXPECT_FALSE(c.cell->opened);
        EXPECT_FALSE(c.entrance->opened) << "the way out is shut behind the player";
        EXPECT_FALSE(c.buttonsWork(c.entrance));
        EXPECT_EQ(c.starts(k.line), 1);
        const float angle = c.gas->rotationX;
        c.pull(c.gas);
        EXPECT_EQ(c.gas->rotationX, angle) << "both levers are out of play";
        // Each of the three lines lasts 2 s, so by 2.2 s the spoken part is over and the walk out
        // must be under way.
        c.world.runFor(2.2f);
        EXPECT_TRUE(c.script->walk2);
        c.world.runFor(5);
        EXPECT_EQ(c.lv->EventState, 2);
        EXPECT_FALSE(c.world.find("ZEV035"));
        // The script opens the cell again for the creature's way out and leaves it open, with the
        // buttons of both doors wired up once more.
        EXPECT_TRUE(c.cell->opened);
        EXPECT_TRUE(c.buttonsWork(c.entrance) && c.buttonsWork(c.cell));
    }
}

TEST(MaskChamber, AtTheOpenCellTheCreatureTalksEvery25SecondsUntilItHasSaidBothLines) {
    Chamber c;
    c.awake();
    c.pull(c.doorLever);
    c.world.runFor(25.2f);
    EXPECT_EQ(c.starts("Closet0"), 1);
    c.pull(c.gas);  // leaving the maximum restarts the wait
    c.pull(c.gas);
    // Without a restart the second line would be due about 50 s after the cell opened, and 25.2 +
    // 24.8 s plus the frames of the pulls reaches that. Silence here therefore shows that the wait
    // began again; 0.4 s later it has run out.
    c.world.runFor(24.8f);
    EXPECT_EQ(c.starts("Closet1"), 0);
    c.world.runFor(0.4f);
    EXPECT_EQ(c.starts("Closet1"), 1);
    // Room for two more waits of 25 s, so a third line would be caught.
    c.world.runFor(60);
    EXPECT_EQ(c.starts("Closet0") + c.starts("Closet1"), 2);
}

TEST(MaskChamber, OutsideThePuzzleTheGasLeverWorksTheGasVolumeAndARestoreKeepsWhatWasDone) {
    // The player has not entered yet, so the state is 0 and the lever works the plain gas volume
    // instead of gassing the creature.
    Chamber waiting;
    waiting.pull(waiting.gas);
    EXPECT_TRUE(waiting.world.find("GasVolume"));
    EXPECT_EQ(waiting.lifetime(), 3);
    waiting.pull(waiting.gas);
    // The lookup by name no longer finds the volume once the lever has switched it off.
    EXPECT_FALSE(waiting.world.find("GasVolume"));

    Chamber gone(2);
    EXPECT_FALSE(gone.world.find("ZEV035"));
    EXPECT_FALSE(gone.world.find("FacePoint"));
    EXPECT_TRUE(gone.buttonsWork(gone.cell));
    // Entering a chamber whose creature has left must not start the scene over.
    gone.wake();
    EXPECT_EQ(gone.starts("Help0"), 0);

    Chamber puzzle(1, false);
    // Must come before show, to prove that the script's start-up does not reset a count that was
    // loaded.
    puzzle.script->gasTimes = 2;  // as a load wrote it, before the event object is shown
    puzzle.show();
    EXPECT_EQ(puzzle.script->gasTimes, 2);
    EXPECT_TRUE(puzzle.world.find("ZEV035"));
    EXPECT_EQ(puzzle.starts("GetUp"), 0);
}


// The gas the lever lets into the volume outside the puzzle stings the eyes of
// a player in it, every 3 s; the volume switched off again stops at once.
TEST(MaskChamber, TheGasVolumeStingsThePlayersEyesOnlyWhileTheLeverKeepsItOn) {
    // States 0 and 2 are the two in which the puzzle is not running: before the creature wakes and
    // after it has left.
    for (int state : {0, 2}) {
        SCOPED_TRACE(state);
        Chamber c(state);
        c.pull(c.gas);
        engine::GameObject* volume = c.world.find("GasVolume");
        ASSERT_TRUE(volume);
        auto* sting = volume->getComponent<devices::GasTrigger>();
        // The chamber's constructor adds no such component to the volume, so it must come from the
        // script's side.
        ASSERT_TRUE(sting) << "the volume is a gassed one";
        sting->onTriggerEnter(*c.playerBox);
        EXPECT_EQ(c.blink->BlinkEffect, 0) << "the meter at its fastest";
        EXPECT_EQ(c.blink->BlinkEffectTimer, devices::GasTrigger::kFastPaceSteps);
        // Set away from 0 by hand, so that the next sting can be seen to bring it back; 3.1 s just
        // passes the 3 s interval.
        c.blink->BlinkEffect = 1;
        c.world.runFor(3.1f);
        EXPECT_EQ(c.blink->BlinkEffect, 0) << "renewed while the player stays";
        c.blink->BlinkEffect = 1;
        c.pull(c.gas);
        // Covers two intervals of 3 s. The player is never reported as leaving, so it is the
        // switched-off volume alone that ends the stinging.
        c.world.runFor(6.5f);
        EXPECT_EQ(c.blink->BlinkEffect, 1) << "no gas, no sting";
    }
    Chamber puzzle;
    puzzle.awake();
    puzzle.pull(puzzle.gas);
    EXPECT_FALSE(puzzle.world.find("GasVolume")) << "the puzzle's gas is the creature's, behind the glass";
}

}  // namespace
