// The story's one-shot volumes: the cell door's trigger with the statue
// sighting, the blast door's, and the gate elevator's arrival.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devices/scripted_triggers.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/render_settings.hpp"
#include "testkit/devices/door_scene.hpp"
#include "world/culling/enable_disable.hpp"

namespace devices {
namespace {

using namespace testkit;
using engine::Vec3;

// The box is 2 on each side and centred on the given point, so a volume at {0, 1, 0} reaches from
// -1 to 1 in x and z and from 0 to 2 in y. T comes last, after its collider and AudioSource are on
// the object. The reference returned lets a test fill in the trigger's fields before the next
// frame runs.
template <class T>
T& volumeAt(engine::World& w, const char* name, Vec3 at) {
    auto& o = w.createObject(name);
    o.transform().setPosition(at);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({2, 2, 2});
    o.addComponent<engine::AudioSource>();
    return o.addComponent<T>();
}

// The fakes are made by member initializers, which run after the DoorScene base is built and in
// the order written, so `world` is ready for them. The constructor body then adds to objects that
// already exist.
struct TriggerScene : fixture::DoorScene {
    FakeOpening* opening = &world.createObject("ZEV173Event").addComponent<FakeOpening>();
    FakeGuard* guard = &world.createObject("Guard").addComponent<FakeGuard>();
    FakeGuard2* guard2 = &world.createObject("Guard2").addComponent<FakeGuard2>();
    engine::GameObject* wakeUp = &world.createObject("WakeUp");
    TriggerScene() {
        sounds().See173 = worldtest::clip("See173");
        sounds().Chamber173 = worldtest::clip("173Chamber");
        wakeUp->addComponent<FakeWakeUp>();
        wakeUp->addComponent<engine::AudioSource>();
        // The player gets the same component as the walkers, so a test that tells the two apart is
        // testing who entered, not what collider they carry.
        player.object->addComponent<engine::CharacterController>();
    }
    // Makes a body that can enter a volume but is not the player. The tests use it both to set off
    // the cell door's trigger, which takes anyone, and to show that the other two ignore it.
    engine::GameObject& walker(const char* name, Vec3 at) {
        auto& o = world.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<engine::CharacterController>();
        return o;
    }
};

TEST(TriggerDoor, WhateverPassesShutsTheDoorOnceAndTheFirstTimeStartsTheSighting) {
    for (bool sightingDue : {true, false}) {
        SCOPED_TRACE(sightingDue ? "sighting due" : "sighting over");
        TriggerScene s;
        DoorScript& cell = s.addDoor({0, 0, 5});
        DoorScript& leaf = s.addDoor({2, 0, 5}, 2);
        // Only `cell` is handed to the trigger below. The second leaf can shut only through this
        // link.
        cell.SecondDoor = &leaf;
        cell.opened = leaf.opened = true;
        auto& trigger = volumeAt<TriggerDoor>(s.world, "TriggerDoor", {0, 1, 0});
        trigger.door = &cell;
        trigger.eventtrigger = sightingDue;
        trigger.zevevent = s.opening;
        trigger.guard = s.guard;
        trigger.guard2 = s.guard2;
        s.world.runFrames(1);
        // The walker is put inside while `guardhere` is still false and is not moved again. When
        // the flag goes up later there is no new entry, so the trigger has to act on a body that
        // stays inside.
        s.walker("EscortGuard", {0, 1, 0});
        s.world.runFrames(3);
        EXPECT_TRUE(cell.opened) << "inert until the guards are there";

        trigger.guardhere = true;
        s.world.runFrames(1);
        EXPECT_FALSE(cell.opened);
        // The field changes in the first frame; one more lets each door notice the change and
        // start its sound before the clips are counted.
        s.world.runFrames(1);
        int closings = 0;
        // rfind with position 0 is a prefix test, so any clip whose name begins with "DoorClose"
        // counts, whichever variant a door picked. Both leaves' clips are gathered under the one
        // object name, hence the expected total of 2.
        for (const std::string& clip : s.clipsStartedOn("Door1(Clone)")) closings += clip.rfind("DoorClose", 0) == 0;
        EXPECT_EQ(closings, 2) << "each leaf's own handling sounds its change";
        EXPECT_FALSE(leaf.opened) << "both leaves shut together";
        EXPECT_EQ(s.opening->seed, sightingDue);
        EXPECT_EQ(s.clipsStartedOn("TriggerDoor"), sightingDue ? std::vector<std::string>{"See173"} : std::vector<std::string>{});
        EXPECT_EQ(s.clipsStartedOn("WakeUp"), sightingDue ? std::vector<std::string>{"173Chamber"} : std::vector<std::string>{});
        // The guards are switched off only when the sighting starts. With the sighting over the
        // door still shuts, but the guards stay active and no clip is heard.
        EXPECT_EQ(s.guard->gameObject().activeSelf(), !sightingDue);
        EXPECT_EQ(s.guard2->gameObject().activeSelf(), !sightingDue);
        EXPECT_EQ(cell.timer, 10) << "no timer, no cool-down: the fields alone";
        EXPECT_TRUE(cell.en);

        // The walker is still in the volume and `guardhere` is still set, so a surviving trigger
        // would shut the door again within these three frames.
        cell.opened = true;
        s.world.runFrames(3);
        EXPECT_TRUE(cell.opened) << "the trigger is gone";
        EXPECT_FALSE(s.world.findObjectOfType<TriggerDoor>());
    }
}

TEST(BlastDoorTrigger, TellsTheOpeningThePlayerIsInOnlyBeforeTheEscortOrSightingBegin) {
    struct Case {
        bool escortMoving, sightingBegun, entered;
    };
    // The player's entry counts only when both flags are false. Each of the other two cases raises
    // one flag alone, so either is shown to be enough to block it.
    for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.escortMoving << c.sightingBegun);
        TriggerScene s;
        s.opening->classdmove1 = c.escortMoving;
        s.opening->seed = c.sightingBegun;
        auto& trigger = volumeAt<BlastDoorTrigger>(s.world, "BlastDoorTrigger", {0, 1, 0});
        trigger.eventzev = s.opening;
        // The walker stays inside for the rest of the case. The change seen after the player moves
        // in can therefore come only from the player.
        s.walker("Guard", {0, 1, 0});
        s.world.runFrames(3);
        EXPECT_FALSE(s.opening->entered) << "only the player counts";
        s.player.object->transform().setPosition({0, 1, 0});
        s.world.runFrames(3);
        EXPECT_EQ(s.opening->entered, c.entered);
        // The volume goes away only once it has told the opening. When a flag blocks it, the
        // object is still found in the world.
        EXPECT_EQ(s.world.find("BlastDoorTrigger") == nullptr, c.entered);
    }
}

// Adds to TriggerScene what the gate elevator's arrival changes: the ending, the warheads, the
// render settings, the camera with its fog, and a facility room. The three null pointers are
// filled by the constructor, because their objects need several steps to set up.
struct GateScene : TriggerScene {
    FakeGateEnding* ending = &world.createObject("EXIT1").addComponent<FakeGateEnding>();
    FakeWarheads* warheads = &world.createObject("room2nuclear").addComponent<FakeWarheads>();
    engine::RenderSettings* render = &world.addSystem<engine::RenderSettings>();
    engine::Camera* camera = nullptr;
    engine::GlobalFogEffect* fog = nullptr;
    engine::GameObject* facilityRoom = nullptr;
    GateScene() {
        // The order matters: the arrival test expects "GateB1", the entry at index 1.
        sounds().Music = {worldtest::clip("Intro"), worldtest::clip("GateB1")};
        auto& eye = world.createObject("MainCamera", &player.object->transform());
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
        // Set to something other than Skybox so that the arrival test can see the switch.
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        fog = &eye.addComponent<engine::GlobalFogEffect>();
        player.object->addComponent<FakePlayerFog>().globalFog = fog;
        player.object->addComponent<world::Enable_Disable>();
        facilityRoom = &world.createObject("room2");
        facilityRoom->addComponent<FakeLevelObject>();
        // Raised on the warheads only. The ending's flag is not touched here, so finding it true
        // after the arrival shows that the state was carried over.
        warheads->AWEnabled = true;
    }
};

TEST(EXIT1ElevatorTrigger, ThePlayerArrivingSwitchesToTheGateAreaOnce) {
    GateScene s;
    auto& trigger = volumeAt<EXIT1ElevatorTrigger>(s.world, "GateTrigger", {0, 1, 0});
    trigger.eventObject = s.ending;
    s.world.runFrames(2);
    s.walker("Soldier", {0, 1, 0});
    s.world.runFrames(2);
    EXPECT_TRUE(s.fog->enabled()) << "only the player counts";
    s.player.object->transform().setPosition({0, 1, 0});
    s.world.runFrames(2);
    // Comparing the whole list also proves that the music started once, although the player stood
    // in the volume for two frames.
    EXPECT_EQ(s.clipsStartedOn("GateTrigger"), std::vector<std::string>{"GateB1"});
    EXPECT_EQ(s.render->ambientLight, engine::Color::white());
    EXPECT_FALSE(s.fog->enabled());
    EXPECT_TRUE(s.ending->AWEnabled) << "the warheads' state goes with the player";
    EXPECT_FALSE(s.world.find("room2")) << "the facility has given way";
    EXPECT_EQ(s.camera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_FALSE(s.world.findObjectOfType<EXIT1ElevatorTrigger>());
}

TEST(ScriptedTriggers, WithoutWhatTheyActOnTheySaySoOnceAndDoNothing) {
    struct Case {
        const char* name;
        // The three triggers are unrelated template arguments of volumeAt, so each case wraps its
        // own creation in a function. None of them sets the pointer its trigger acts on.
        std::function<void(engine::World&)> add;
        const char* line;
    };
    // The cell door case also raises `guardhere`. Without it the trigger would stay inert and
    // would not get as far as missing its door.
    const Case cases[] = {
        {"gate", [](engine::World& w) { volumeAt<EXIT1ElevatorTrigger>(w, "Trigger", {0, 1, 0}); }, "has no gate ending"},
        {"cell door", [](engine::World& w) { volumeAt<TriggerDoor>(w, "Trigger", {0, 1, 0}).guardhere = true; }, "has no door"},
        {"blast door", [](engine::World& w) { volumeAt<BlastDoorTrigger>(w, "Trigger", {0, 1, 0}); }, "has no opening event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene, so lines logged while the scene is being built or in its
        // first frames are captured too.
        engine::LogCapture log;
        GateScene s;
        c.add(s.world);
        s.world.runFrames(2);
        s.player.object->transform().setPosition({0, 1, 0});
        // Five frames with the player inside give the trigger several chances to repeat its
        // complaint; the count below must still be 1.
        s.world.runFrames(5);
        // The same three checks run for every case: fog, facility room and opening must be as they
        // were, whichever trigger was placed.
        EXPECT_TRUE(s.fog->enabled());
        EXPECT_TRUE(s.world.find("room2"));
        EXPECT_FALSE(s.opening->entered);
        int lines = 0;
        // Matches part of the line, so the test does not depend on the text around the phrase,
        // such as a prefix or an object name.
        for (const std::string& line : log.lines()) lines += line.find(c.line) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
}  // namespace devices
