// The plague doctor's chamber: the black-out, the two levers, the fades and the doctor's rise.
#include <gtest/gtest.h>

#include "creatures/zev049_ai.hpp"
#include "devices/door_script.hpp"
#include "devices/elevator.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "event_scene.hpp"
#include "events/room049.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using engine::Vec3;

// Ties a button to its door in both senses the tests need: the button's door pointer is what
// live() compares, and the chamber cuts power by changing it.
devices::DoorScript& doorWithButton(engine::GameObject& o) {
    auto& d = o.addComponent<devices::DoorScript>();
    o.createChild("Button").addComponent<devices::testhand>().door = &d;
    return d;
}

// Builds a chamber with one ordinary door, two elevators and two levers, in the state before the
// first walk in: generator off, elevator power off, lights at full. All parts exist before the
// fit, and one frame runs after it so that the script has started.
struct DoctorChamber : eventtest::Scene {
    DoctorChamber() : Scene("room049") {
        sounds().blackOut = clip("BlackOut");
        hub = &world.createObject("Rooms").addComponent<world::RoomTemplates>();
        // The test keeps its own pointer to this material. The chamber has to dim a copy, or the
        // other rooms using the material would go dark too.
        shared = std::make_shared<engine::Material>();
        auto& mesh = room->createChild("RoomMesh").addComponent<engine::MeshRenderer>();
        mesh.materials = {shared};
        door = &doorWithButton(world.createObject("Door"));
        door->transform().setPosition({0, 0, -10});
        for (int i = 1; i <= 2; ++i) {
            engine::GameObject& lift = room->createChild("Elevator" + std::to_string(i));
            auto& elevator = lift.addComponent<devices::Elevator>();
            auto& cabinDoor = doorWithButton(lift.createChild("Cabin1"));
            cabinDoor.elev = &elevator;
            elevator.door1 = &cabinDoor;
            elevator.point1 = &lift.createChild("Point1");
            // Elevator 1 gets its point at x = 10 and elevator 2 at x = 20, both at y = -24, so
            // the doctor's position tells which elevator was chosen.
            elevator.point1->transform().setPosition({float(i) * 10, -24, 0});
            elevator.door2 = &doorWithButton(lift.createChild("Cabin2"));
            elevator.point2 = &lift.createChild("Point2");
            elevators.push_back(&elevator);
        }
        for (const char* name : {"GeneratorLever", "ElevatorPowerLever"}) {
            engine::GameObject& handle = room->createChild(name).createChild("Handle");
            handle.addComponent<engine::BoxCollider>();
            levers.push_back(&handle.addComponent<devices::Lever>());
            levers.back()->rotationX = -90;  // generator at its minimum: off; power at its minimum: on
        }
        // The two levers read in opposite senses: the -90 set in the loop means off for the
        // generator but on for the elevator power. The second one is turned to 90 so that both
        // begin off.
        levers[1]->rotationX = 90;  // power at its maximum: off
        host = &room->createChild("room049");
        host->createChild("DoorPoint1").transform().setPosition({0, 0, -9});
        generator = &host->createChild("GeneratorRunning");
        for (int i = 1; i <= 2; ++i) host->createChild("ElevatorTrigger" + std::to_string(i));
        events::room049::script().fit(*host, *room);
        chamber = host->getComponent<events::room049>();
        playerBox = &player->addComponent<engine::BoxCollider>();
        stranger = &world.createObject("Soldier").addComponent<engine::BoxCollider>();
        world.runFrames(1);
    }
    void walkIn() {
        chamber->onTriggerEnter(*playerBox);
        world.runFrames(1);
    }
    void pull(int lever) {
        // Use() turns the lever and the frame after it lets the chamber notice, so a test can
        // check the outcome straight after pull().
        levers[lever]->Use();
        world.runFrames(1);
    }
    // Reads the chamber's own renderer rather than the shared material, scaled so that 255 is full
    // light and 16 the end of the fade-down.
    float grey() const { return chamber->renderer->materials[0]->color.r * 255; }
    bool live(devices::DoorScript* d) const {
        // A button works while it still points at its door. Dead doors keep the button but lose
        // the pointer.
        return d->gameObject().getComponentInChildren<devices::testhand>(true)->door.get() == d;
    }
    devices::DoorScript* cabin(int i) const { return elevators[i]->door1.get(); }
    // Takes an index from 0, like the elevators list, while the trigger objects are named from 1.
    void elevatorTrigger(int i, engine::Collider& who) {
        host->transform().find("ElevatorTrigger" + std::to_string(i + 1))->gameObject().getComponent<events::room049Trigger>()->onTriggerEnter(who);
    }

    world::RoomTemplates* hub = nullptr;
    engine::MaterialPtr shared;
    devices::DoorScript* door = nullptr;
    std::vector<devices::Elevator*> elevators;
    std::vector<devices::Lever*> levers;  // 0 generator, 1 elevator power
    engine::GameObject* host = nullptr;
    engine::GameObject* generator = nullptr;
    events::room049* chamber = nullptr;
    engine::BoxCollider* playerBox = nullptr;
    engine::BoxCollider* stranger = nullptr;
};

TEST(DoctorChamber, TheFirstWalkInBlacksOutFadesTheLightsAndKillsEveryButton) {
    DoctorChamber c;
    c.walkIn();
    EXPECT_EQ(c.hub->roomName, "room049");
    EXPECT_EQ(c.starts("BlackOut"), 1);
    EXPECT_TRUE(c.chamber->first);
    EXPECT_FALSE(c.generator->activeSelf());
    EXPECT_FALSE(c.live(c.door) || c.live(c.cabin(0)) || c.live(c.cabin(1)));
    EXPECT_EQ(c.grey(), 255);
    // The fade starts 0.8 s after the walk in, which is why the check right after the entry still
    // finds 255.
    c.world.runFor(0.85f);
    EXPECT_LT(c.grey(), 255) << "0.8 s later the lights dim";
    c.world.runFor(10);
    EXPECT_NEAR(c.grey(), 16, 0.01f);
    // The counter ends one below the last shade drawn, 15 against 16.
    EXPECT_EQ(c.chamber->color, 15);
    EXPECT_FALSE(c.chamber->DLight);
    EXPECT_EQ(c.shared->color, engine::Color::white()) << "the rooms that share the look stay lit";
    c.walkIn();
    EXPECT_EQ(c.starts("BlackOut"), 1) << "once";
    // A later entry while the power is off sets the lights straight to 30, without another
    // black-out or fade.
    EXPECT_NEAR(c.grey(), 30, 0.01f);
}

TEST(DoctorChamber, TheGeneratorBringsLightsAndDoorsBackAndBothLeversTheElevators) {
    DoctorChamber c;
    c.pull(0);
    EXPECT_FALSE(c.chamber->generatorsEnabled) << "before the first walk in the levers move nothing";
    // Turns the generator lever back, so that the first walk in finds it off and the room goes
    // dark.
    c.pull(0);
    c.walkIn();
    c.world.runFor(2);
    c.pull(0);  // generator on while the fade-down runs
    EXPECT_TRUE(c.chamber->generatorsEnabled);
    EXPECT_TRUE(c.generator->activeSelf());
    EXPECT_TRUE(c.live(c.door));
    EXPECT_FALSE(c.live(c.cabin(0)));
    EXPECT_FALSE(c.cabin(0)->opened) << "the open elevator door is sent away";
    // The generator came on 2 s into the fade-down. 4 s later the room is still dark, since the
    // two fades run one after the other and never pull the shade both ways.
    c.world.runFor(4);
    EXPECT_LT(c.grey(), 100) << "the fade-up waits for the fade-down";
    c.world.runFor(10);
    // A fade-up ends at 254, one step short of full white.
    EXPECT_NEAR(c.grey(), 254, 0.01f);
    c.pull(1);
    EXPECT_TRUE(c.chamber->elevatorsPowerEnabled);
    EXPECT_TRUE(c.live(c.cabin(0)) && c.live(c.cabin(1)));
    // Elevator power is still on here, yet the cabin buttons die with the generator: they need
    // both levers, the ordinary door only the generator.
    c.pull(0);
    EXPECT_FALSE(c.live(c.door) || c.live(c.cabin(0)));
    c.world.runFor(10);
    EXPECT_NEAR(c.grey(), 16, 0.01f);
    // Leaves time for a waiting fade-up to show itself before the shade is checked again.
    c.world.runFor(5);
    EXPECT_NEAR(c.grey(), 16, 0.01f) << "no fade-up lights a room whose generators are off";
}

TEST(DoctorChamber, GeneratorsSwitchedOffAgainLeaveNoFadeUpBehindThatLightsTheDarkRoom) {
    DoctorChamber c;
    c.walkIn();
    c.world.runFor(2);
    c.pull(0);  // on: the fade-up waits for the fade-down
    // 2.2 s into the fade-down the generator goes off again, while the fade-up is still waiting. A
    // waiting fade must look at the generator's state when its turn comes, not at the state when
    // it was asked for.
    c.world.runFor(0.2f);
    c.pull(0);  // off again before it could start
    c.world.runFor(20);
    EXPECT_NEAR(c.grey(), 16, 0.01f);
    EXPECT_FALSE(c.chamber->DLight);
}

TEST(DoctorChamber, WithFullPowerThePlayersWalkBeforeAShutElevatorBringsTheDoctorUpOnce) {
    DoctorChamber c;
    // The doctor starts far away at (50, 0, 50), so the later position can only come from the
    // chamber's call.
    auto& doctor = c.world.instantiate(engine::makeTemplate("049", [](engine::GameObject& o) { o.addComponent<creatures::ZEV049AI>(); }),
                                       {50, 0, 50}, engine::Quat::identity());
    c.walkIn();
    c.pull(0);
    c.elevatorTrigger(0, *c.playerBox);
    EXPECT_FALSE(c.chamber->zev049Spawned) << "without elevator power nothing comes";
    c.pull(1);
    c.elevatorTrigger(0, *c.stranger);
    EXPECT_FALSE(c.chamber->zev049Spawned) << "only the player's walk counts";
    c.elevatorTrigger(0, *c.playerBox);
    EXPECT_TRUE(c.chamber->zev049Spawned);
    EXPECT_EQ(doctor.transform().position(), (Vec3{10, -24, 0})) << "at the elevator's far end, riding up";
    EXPECT_FLOAT_EQ(c.elevators[0]->timer, 0.1f);
    auto* ai = doctor.getComponent<creatures::ZEV049AI>();
    EXPECT_EQ(ai->waypoint->name(), "ElevatorTrigger1");
    c.world.runFor(10);
    // Uses the other elevator's trigger: had the doctor been called again, the waypoint would now
    // be ElevatorTrigger2.
    c.elevatorTrigger(1, *c.playerBox);
    EXPECT_EQ(ai->waypoint->name(), "ElevatorTrigger1") << "once a game";
}

TEST(DoctorChamber, TheLoadTurnsTheLeversToTheSavedFlagsAndPutsTheChamberInTheirState) {
    for (int generator : {0, 1}) {
        SCOPED_TRACE(generator);
        DoctorChamber c;
        // Stands for a game saved after the first walk in. Without the flag the levers would move
        // nothing.
        c.chamber->first = true;
        c.chamber->setLevers(generator, 1);
        c.world.runFrames(1);
        EXPECT_EQ(c.chamber->generatorsEnabled, generator == 1);
        EXPECT_TRUE(c.chamber->elevatorsPowerEnabled);
        // For the elevator power lever the minimum is the on position, so a saved 1 turns it
        // there.
        EXPECT_EQ(c.levers[1]->rotationX, c.levers[1]->minRotation);
        EXPECT_EQ(c.live(c.cabin(0)), generator == 1);
        c.world.runFor(6);
        // With the generator on, the lights were never dimmed and keep the full 255, not the 254
        // at which a fade-up ends.
        EXPECT_NEAR(c.grey(), generator ? 255 : 16, 0.01f);
    }
}

}  // namespace
