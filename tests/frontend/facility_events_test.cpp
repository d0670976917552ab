// The rooms' scripted events of the game a player starts: a walk into each
// event room of a generated facility, and what the player then sees and hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "customrooms/level_object.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "devices/door_script.hpp"
#include "events/room2_2.hpp"
#include "events/room2closets.hpp"
#include "events/room2elevator.hpp"
#include "events/room2gw.hpp"
#include "world/pocket/pocket_dimension_trigger.hpp"
#include "world/room_templates.hpp"
#include "event_run.hpp"
#include "world/culling/enable_disable.hpp"

namespace {

using engine::Vec3;
using frontendtest::EventRun;

// One facility serves all the tests of this file. Events that play once stay spent, and starts()
// is given no mark to count from, so a test expecting one start relies on no earlier test having
// set off that sound.
EventRun& run() {
    static EventRun r;
    return r;
}

TEST(FacilityEvents, TheClosetEventPlaysOnceWhenThePlayerWalksIn) {
    EventRun& r = run();
    engine::GameObject* closets = r.room("room2closets");
    ASSERT_TRUE(closets);
    auto* identity = closets->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);
    EXPECT_FALSE(identity->Event->activeSelf()) << "the event waits for the player";
    EXPECT_EQ(identity->EventState, 0);

    r.enter(*closets);
    EXPECT_TRUE(identity->Event->activeSelf());
    // Long enough for the whole scene, so the state and both sound counts are read when it is
    // over.
    r.world().runFor(20);
    EXPECT_EQ(identity->EventState, events::room2closets::kFinished);
    EXPECT_EQ(r.starts("Escape1", "Escape1"), 1);
    EXPECT_EQ(r.starts("NeckSnap1", "NeckSnap1"), 1);
    engine::Transform* body = identity->Event->transform().find("Dead");
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->gameObject().activeSelf()) << "the body stays in the closet";

    // Walking in again starts nothing: the entry trigger decided once.
    r.enter(*r.room("start"));
    r.enter(*closets);
    r.world().runFor(5);
    EXPECT_EQ(r.starts("Escape1", "Escape1"), 1);
}

TEST(FacilityEvents, TheElevatorCorridorPlaysItsVariantOnceAndTheTunnelItsScareOnce) {
    EventRun& r = run();
    engine::GameObject* elevator = r.room("room2elevator");
    ASSERT_TRUE(elevator);
    auto* identity = elevator->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);
    r.enter(*elevator);
    r.world().runFor(1);
    // Read early on purpose: variant 1 replaces this number with kFinished when it ends, so
    // afterwards the choice could no longer be told. Variant 3, for example, still reads 3 after
    // the 40 seconds.
    const int variant = identity->EventState;
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 4);
    r.world().runFor(40);
    if (variant == 1) {
        EXPECT_EQ(identity->EventState, events::room2elevator::kFinished);
        EXPECT_EQ(r.starts("Killer", "Room2ElevatorDeath"), 1);
    } else {
        EXPECT_EQ(identity->EventState, variant) << "a static scene keeps its variant";
    }
    EXPECT_EQ(identity->Event->getComponent<events::room2elevator>(), nullptr) << "the script is gone once it has run";

    engine::GameObject* tunnel = r.room("room2tunnel");
    ASSERT_TRUE(tunnel);
    auto* tunnelIdentity = tunnel->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(tunnelIdentity && tunnelIdentity->Event);
    r.enter(*tunnel);
    r.world().runFor(4);
    // Which of the two scares comes is left to the game, so their starts are added up: 1 means
    // that exactly one came, and came once.
    const int scares = r.starts("TunnelBurst", "TunnelBurst") + r.starts("LightSwitch", "LightSwitch");
    EXPECT_EQ(scares, 1) << "the burst or the flicker, once";
    // The burst leaves the state at 2, while the flicker leaves it at 0.
    EXPECT_EQ(tunnelIdentity->EventState, r.starts("TunnelBurst", "TunnelBurst") ? 2 : 0);
}

TEST(FacilityEvents, TheAirlockVentsAtEachEntryAndHandsItsDoorsBack) {
    EventRun& r = run();
    engine::GameObject* airlock = r.room("room2gw_b");
    ASSERT_TRUE(airlock);
    auto* gw = airlock->getComponentInChildren<events::room2gw>(true);
    ASSERT_TRUE(gw);
    r.enter(*airlock);
    r.world().runFrames(2);
    EXPECT_TRUE(gw->started);
    ASSERT_TRUE(gw->door01 && gw->door02 && gw->door01 != gw->door02) << "the cycle found the room's two doors";
    // By now the cycle has already switched both doors, so the state before the entry is the
    // opposite of what is read here. A door found shut was open, and must be open again when the
    // cycle ends.
    const bool wasOpen1 = !gw->door01->opened, wasOpen2 = !gw->door02->opened;
    r.world().runFor(9);
    EXPECT_FALSE(gw->started);
    EXPECT_EQ(gw->door01->opened, wasOpen1);
    EXPECT_EQ(gw->door02->opened, wasOpen2);
    EXPECT_EQ(r.starts("Alarm", "Alarm5"), 1);
    EXPECT_EQ(r.starts("Hiss", "Airlock"), 1);
}

TEST(FacilityEvents, ThePocketDimensionDealsOneWayOutThatLeadsBackIntoTheFacility) {
    EventRun& r = run();
    engine::GameObject* pd = nullptr;  // placed apart from the grid
    // Searched by name among all objects, since this room is not looked up through room() like the
    // others.
    for (engine::GameObject* o : r.world().allObjects())
        if (o->name() == "room2pd") pd = o;
    ASSERT_TRUE(pd);
    r.enter(*pd);
    r.world().runFrames(10);
    EXPECT_EQ(r.world().findObjectOfType<world::RoomTemplates>()->roomName, "room2pd");
    world::PocketDimensionTrigger* exit = nullptr;
    int exits = 0, dealt = 0;
    for (auto* passage : pd->getComponentsInChildren<world::PocketDimensionTrigger>()) {
        exits += passage->exit;
        // A passage counts as dealt if it is the exit or has a point to lead to, and one that is
        // both still counts once. One exit and seven passages with a point make the expected 8.
        dealt += passage->exit || passage->point;
        if (passage->exit) exit = passage;
    }
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dealt, 8) << "every passage leads somewhere";
    ASSERT_TRUE(exit);

    // The player is set right on the exit instead of walking there, and the frames after it let
    // the trigger act.
    r.player->transform().setPosition(exit->transform().position());
    r.world().runFrames(5);
    const Vec3 at = r.player->transform().position();
    EXPECT_GT(engine::distance(at, pd->transform().position()), 30) << "out of the dimension";
    bool onAnExitPoint = false;
    // Any of the tagged points will do, because the test does not know which one the exit picks;
    // being within 1.5 of one is enough.
    for (engine::GameObject* point : r.world().findGameObjectsWithTag("PDTeleport"))
        onAnExitPoint |= engine::distance(point->transform().position(), at) < 1.5f;
    EXPECT_TRUE(onAnExitPoint);
}

TEST(FacilityEvents, TheFanRoomHumsEachTimeThePlayerComesBackWhileItsFanRuns) {
    EventRun& r = run();
    engine::GameObject* fanRoom = r.room("room2_hcz_b");
    ASSERT_TRUE(fanRoom);
    // Far enough that the room and the fan's sound are switched off while the player is there.
    engine::GameObject* away = nullptr;
    // Keeps the room farthest from the fan room. The search may begin with the fan room itself, at
    // distance 0, but any other room then takes its place.
    for (const auto& placed : r.world().findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms)
        if (!away || engine::distance(placed->transform().position(), fanRoom->transform().position()) >
                         engine::distance(away->transform().position(), fanRoom->transform().position()))
            away = &placed->gameObject();
    ASSERT_GT(engine::distance(away->transform().position(), fanRoom->transform().position()), 80);
    auto* recording = r.world().system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>();
    // Counts the visits with a running fan, so that four silent visits in a row cannot pass as a
    // success.
    int hummed = 0;
    // Each return may switch the fan off or on again, one time in ten; while it runs, it is heard.
    for (int visit = 0; visit < 4; ++visit) {
        r.enter(*away);
        // The room just left holds on until the next timed pass has seen the player gone.
        r.world().runFor(world::Enable_Disable::kPassInterval + 1);
        r.enter(*fanRoom);
        r.world().runFor(events::room2_2::kHumAfter + 0.5);
        // Looked up again at each visit, once the player is back and the room is on.
        auto* fan = fanRoom->getComponentInChildren<events::room2_2>();
        ASSERT_TRUE(fan);
        const auto voices = recording->voicesOf("Fan");
        // A paused voice still exists in the recording, so it must not count as humming.
        const bool humming = std::any_of(voices.begin(), voices.end(), [](const auto& v) { return v.clip == "Fan" && !v.paused; });
        // Compared both ways: a running fan must be heard, and a fan that is off must be silent.
        EXPECT_EQ(humming, fan->fan_enabled) << "return " << visit;
        hummed += humming;
    }
    EXPECT_GT(hummed, 0);
}

}  // namespace
