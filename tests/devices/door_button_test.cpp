// A door's button near the player takes the hand icon, slams a marked door
// once, and lets the statue creature open plain doors now and then.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "devices/elevator.hpp"
#include "testkit/devices/door_scene.hpp"

namespace devices {
namespace {

struct ButtonScene : fixture::DoorScene {
    static engine::GameObject& buttonOf(DoorScript& d) { return d.transform().find("Button point")->gameObject(); }
    void movePlayer(engine::Vec3 to) { player.object->transform().setPosition(to); }
    // The lookup after 3 s, then the first tick a second later.
    void untilTicking() { runUntil(world.time().time + testhand::kLookUpDelay + testhand::kFirstTick + 0.01); }
    void tick() { runUntil(world.time().time + testhand::kTickSeconds); }
};

TEST(DoorButton, TheNearestComerTakesTheHandAndGivesItBackAtReach) {
    ButtonScene s;
    DoorScript& a = s.addDoor({0, 0, 0});
    DoorScript& b = s.addDoor({0.5f, 0, 0}, 2);
    s.movePlayer({0, 0, 1.0f});
    s.runUntil(3.5);
    EXPECT_FALSE(s.hub->usehand);  // the buttons only look after a few seconds
    s.untilTicking();
    engine::GameObject* holder = s.hub->usehand.get();
    ASSERT_EQ(holder, &ButtonScene::buttonOf(a));  // both in reach: the first to tick keeps it
    EXPECT_EQ(s.hand->objectToFollow.get(), holder);

    s.movePlayer({0.5f, 0, 1.0f});  // nearer the other button now, still within the first one's reach
    s.tick();
    EXPECT_EQ(s.hub->usehand.get(), &ButtonScene::buttonOf(a));

    s.movePlayer({0, 0, 1.2f});  // exactly at reach: the first lets go, the second is farther
    s.tick();
    EXPECT_FALSE(s.hub->usehand);
    EXPECT_FALSE(s.hand->objectToFollow);

    s.movePlayer({0, 0, 1.19f});  // just inside the reach again
    s.tick();
    EXPECT_EQ(s.hub->usehand.get(), &ButtonScene::buttonOf(a));
    s.movePlayer({0, 0, 1.2f});
    s.tick();
    EXPECT_FALSE(s.hub->usehand);

    s.movePlayer({0.5f, 0, 0.5f});
    s.tick();
    EXPECT_TRUE(s.hub->usehand.get() == &ButtonScene::buttonOf(a) || s.hub->usehand.get() == &ButtonScene::buttonOf(b));
}

TEST(DoorButton, AMarkedDoorSlamsOnceWhenThePlayerComesNearWhileItIsOpen) {
    ButtonScene s;
    DoorScript& open = s.addDoor({0, 0, 0});
    DoorScript& shut = s.addDoor({10, 0, 0}, 2);
    open.UseDoor(true);
    open.zev079close = shut.zev079close = true;
    s.untilTicking();
    EXPECT_TRUE(open.opened);  // the player is far away
    EXPECT_TRUE(open.zev079close);

    s.movePlayer({0, 0, 2.9f});
    s.tick();
    EXPECT_FALSE(open.opened);
    EXPECT_FALSE(open.zev079close);
    EXPECT_EQ(s.clipsStartedOn("FPSController"), std::vector<std::string>{"Horror7"});

    s.movePlayer({10, 0, 2.9f});
    s.tick();
    EXPECT_FALSE(shut.zev079close);  // lapsed silently
    shut.UseDoor(true);
    s.tick();
    EXPECT_TRUE(shut.opened);  // it never slams later
    EXPECT_EQ(s.clipsStartedOn("FPSController").size(), 1u);
}

TEST(DoorButton, TheStatueOpensOnlyPlainClosedDoorsNearIt) {
    ButtonScene s;
    auto& statue = s.world.createObject("173");
    statue.setTag("zev173");
    statue.transform().setPosition({0, 0, 3.5f});
    DoorScript& plain = s.addDoor({0, 0, 0});
    DoorScript& keyed = s.addDoor({0.5f, 0, 0}, 2);
    keyed.key = 2;
    DoorScript& elevatorDoor = s.addDoor({-0.5f, 0, 0}, 3);
    elevatorDoor.elev = &s.world.createObject("Elevator").addComponent<devices::Elevator>();
    DoorScript& far = s.addDoor({0, 0, 10}, 4);
    s.untilTicking();
    // One chance in 400 a tick: ten minutes of ticks make it all but certain.
    for (int i = 0; i < 3000 && !plain.opened; ++i) s.tick();
    EXPECT_TRUE(plain.opened);
    for (int i = 0; i < 3000; ++i) s.tick();
    EXPECT_FALSE(keyed.opened);
    EXPECT_FALSE(elevatorDoor.opened);
    EXPECT_FALSE(far.opened);
}

TEST(DoorButton, TheStatueOpensANearDoorOnAboutOneTickInFourHundred) {
    ButtonScene s;
    auto& statue = s.world.createObject("173");
    statue.setTag("zev173");
    std::vector<DoorScript*> doors;
    for (int i = 0; i < 50; ++i)
        doors.push_back(&s.addDoor({static_cast<float>(i % 10) * 0.4f - 1.8f, 0, static_cast<float>(i / 10) * 0.4f - 0.8f}, i + 1));
    s.untilTicking();
    for (int i = 0; i < 400; ++i) s.tick();
    // 400 draws a door: about 63 in 100 open at one in 400, all of them at one in 40, a tenth at one in 4000.
    const auto opened = std::count_if(doors.begin(), doors.end(), [](const DoorScript* d) { return d->opened; });
    EXPECT_GE(opened, 20);
    EXPECT_LE(opened, 42);
}

}  // namespace
}  // namespace devices
