#include <gtest/gtest.h>

#include "devices/door_script.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "event_scene.hpp"
#include "events/room2gw.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::room2gw;

// The airlock's script on an active object of its own, with its two doors shut.
struct Airlock : Scene {
    Airlock() : Scene("room2gw_b") {
        sounds().Airlock = clip("Airlock", 1);
        sounds().AlarmSFX = {clip("Alarm3"), clip("Alarm5")};
        event->setActive(true);
        addSound("Alarm");
        addSound("Hiss");
        for (const char* name : {"Smoke1", "Smoke2"}) emitters.push_back(&addPart(name).addComponent<engine::ParticleEmitter>());
        for (const char* name : {"Door01", "Door02"}) doors.push_back(&world.createObject(name).addComponent<devices::DoorScript>());
        room2gw::script().fit(*event, *room);
        gw = event->getComponent<room2gw>();
        gw->door01 = doors[0];
        gw->door02 = doors[1];
        world.runFrames(1);
    }
    void walkIn() {
        engine::GameObject& walker = world.createObject("Walker");
        walker.setTag("Player");
        gw->onTriggerEnter(walker.addComponent<engine::BoxCollider>());
        world.runFrames(1);
    }
    std::vector<engine::ParticleEmitter*> emitters;
    std::vector<devices::DoorScript*> doors;
    room2gw* gw = nullptr;
};

TEST(AirlockEvent, ACycleMovesTheDoorsVentsAndPutsTheDoorsBackAfterEightSeconds) {
    Airlock a;
    EXPECT_EQ(a.emitters[0]->startLifetime, 0) << "no smoke while idle";
    a.walkIn();
    EXPECT_TRUE(a.doors[0]->opened && a.doors[1]->opened);
    EXPECT_EQ(a.starts("Alarm5"), 1);
    EXPECT_TRUE(a.gw->eventRunning());
    a.walkIn();
    a.world.runFor(1.9);
    EXPECT_EQ(a.starts("Alarm5"), 1) << "walking in during a cycle changes nothing";
    EXPECT_EQ(a.starts("Airlock"), 0);
    a.world.runFor(0.2);
    EXPECT_EQ(a.starts("Airlock"), 1);
    EXPECT_EQ(a.emitters[1]->startLifetime, room2gw::kSmokeLifetime);
    a.world.runFor(4.5);
    EXPECT_EQ(a.emitters[0]->startLifetime, 0);
    EXPECT_TRUE(a.doors[0]->opened);
    a.world.runFor(1.5);
    EXPECT_FALSE(a.doors[0]->opened || a.doors[1]->opened) << "the doors end the cycle as they began it";
    EXPECT_FALSE(a.gw->started);

    a.walkIn();
    EXPECT_EQ(a.starts("Alarm5"), 2) << "a later entry runs a full new cycle";
}

TEST(AirlockEvent, ADoorMovedDuringTheCycleEndsAsTheCycleFoundItAndARequestRunsOneCycle) {
    Airlock a;
    a.gw->startEvent = true;
    a.world.runFrames(1);
    EXPECT_TRUE(a.gw->started);
    EXPECT_FALSE(a.gw->startEvent);
    a.doors[1]->UseDoor(true);  // someone shuts the second door again meanwhile
    a.world.runFor(8.2);
    EXPECT_FALSE(a.doors[0]->opened);
    EXPECT_FALSE(a.doors[1]->opened) << "not toggled back open";
    a.world.runFor(10);
    EXPECT_EQ(a.starts("Alarm5"), 1);
}

}  // namespace
