/*
 * Plays the dark room's encounter with a guard, a scientist and a statue, and checks what the
 * script does to the door, the lights, the statue and its own scene. DarkRoom switches the
 * statue's own behaviour off, so a change in its position comes from the encounter. A full run
 * opens the door, turns and walks the guard, moves the statue at about 5 s, and at about 10 s
 * shuts the door, sends the statue away and clears the parts. The other tests leave out the
 * relocation point, stand the player by the guard, or start from an ended state.
 */
#include <gtest/gtest.h>

#include "creatures/zev173_ai.hpp"
#include "devices/door_script.hpp"
#include "event_scene.hpp"
#include "events/room_173new2dark.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::room_173new2dark;

// The statue stands still by itself; the player is far from the guard.
struct DarkRoom : Scene {
    DarkRoom() : Scene("room2c_lcz_b") {
        sounds().WhatThe = clip("WhatThe", 2);
        sounds().IntroLightSFX = {clip("Light1"), clip("Light2")};
        engine::GameObject& statueObject = world.createObject("173");
        statueObject.setTag("zev173");
        statue = &statueObject.addComponent<creatures::ZEV173AI>();
        statue->setEnabled(false);
        // Starts as false so that a test can see the encounter set it to true at its end.
        statue->canMove = false;
        door = &world.createObject("Door").addComponent<devices::DoorScript>();
        guard = &addPart("Guard", {0, 0, 0});
        addPart("Scientist", {1, 0, 0});
        addSound("WhatThe");
        addPart("FindDoor", {0, 0, -3});
        addPart("StatuePoint1", {-2, 0, 2});
        addPart("StatuePoint2", {-1, 0, -2});
        addPart("PointToMove", {10, 0, 0});
        script = &fit<room_173new2dark>(room_173new2dark::script());
        player->transform().setPosition({40, 0, 0});
    }
    creatures::ZEV173AI* statue = nullptr;
    devices::DoorScript* door = nullptr;
    engine::GameObject* guard = nullptr;
    room_173new2dark* script = nullptr;
};

TEST(DarkRoom, TheEncounterRunsItsTenSecondsAndClearsTheScene) {
    DarkRoom d;
    engine::GameObject& near = d.world.createObject("Near");
    near.setTag("ZEV173Teleport");
    // The offsets 30 and 40 give a distance of exactly 50, inside the limit of 55, while the far
    // point at 55.01 is just outside. With one point in range the random choice has a single
    // outcome.
    near.transform().setPosition({30, 0, 40});  // 50 from the room
    engine::GameObject& far = d.world.createObject("Far");
    far.setTag("ZEV173Teleport");
    far.transform().setPosition({55.01f, 0, 0});
    d.activate();
    d.world.runFrames(1);
    EXPECT_EQ(d.lv->EventState, 0);
    EXPECT_TRUE(d.door->opened);
    EXPECT_EQ(d.statue->transform().position(), (engine::Vec3{-2, 0, 2}));
    EXPECT_EQ(d.starts("WhatThe"), 1);
    EXPECT_EQ(d.script->state, "guard_rotate");
    // The voice clip lasts 2 s, and the guard starts walking once that time is over.
    d.world.runFor(2.05);
    EXPECT_EQ(d.script->state, "move");
    d.world.runFor(0.5);
    EXPECT_GT(d.guard->transform().position().x, 0.5f) << "the guard walks at 2 a second";
    // The waits add up to about 5 s here and 10 s after the next long one, the two moments at
    // which the light sound plays.
    d.world.runFor(2.5);
    EXPECT_EQ(d.starts("Light1"), 1);
    EXPECT_EQ(d.blink->LightBlink, room_173new2dark::kFlicker);
    EXPECT_EQ(d.statue->transform().position(), (engine::Vec3{-1, 0, -2}));
    d.world.runFor(5);
    EXPECT_EQ(d.lv->EventState, room_173new2dark::kEnded);
    EXPECT_FALSE(d.door->opened);
    EXPECT_EQ(d.starts("Light1"), 2);
    EXPECT_EQ(d.statue->transform().position(), near.transform().position()) << "only the point within 55 is drawn";
    EXPECT_TRUE(d.statue->canMove);
    d.world.runFrames(1);
    for (const char* gone : {"Guard", "Scientist", "WhatThe", "FindDoor", "PointToMove"}) EXPECT_EQ(d.world.find(gone), nullptr) << gone;
    EXPECT_EQ(d.event->getComponent<room_173new2dark>(), nullptr);
    EXPECT_NE(d.world.find("StatuePoint1"), nullptr);
}

TEST(DarkRoom, WithoutARelocationPointTheStatueStaysFreeAndTheSceneStillClears) {
    DarkRoom d;
    d.activate();
    // The scene holds no object tagged ZEV173Teleport, so there is nowhere to send the statue. It
    // must be freed and the parts cleared all the same.
    d.world.runFor(10.2);
    EXPECT_EQ(d.lv->EventState, room_173new2dark::kEnded);
    EXPECT_TRUE(d.statue->canMove);
    EXPECT_EQ(d.event->getComponent<room_173new2dark>(), nullptr);
}

TEST(DarkRoom, APlayerByTheGuardHoldsTheFlickerButItsSoundComesOnlyAsOftenAsItLasts) {
    struct Case {
        engine::Vec3 at;
        bool flickers;
    };
    // Distance and height are limited separately. At 8 along x the player is too far. The other
    // two rows are about 7.8 away, and there the height decides: 2 still counts, 2.1 does not.
    for (const Case& k : {Case{{8, 0, 0}, false}, Case{{7.5f, 2, 0}, true}, Case{{7.5f, 2.1f, 0}, false}}) {
        SCOPED_TRACE(k.at.y);
        DarkRoom d;
        d.lv->EventState = 7;  // idle: only the check near the guard acts
        d.player->transform().setPosition(k.at);
        d.activate();
        d.world.runFor(3);
        EXPECT_EQ(d.blink->LightBlink > 0, k.flickers);
        EXPECT_EQ(d.starts("Light1"), k.flickers ? 2 : 0) << "at 0 s and 2 s, not every frame";
    }
}

TEST(DarkRoom, AnEndedEncounterIsClearedAtOnceWithoutASound) {
    DarkRoom d;
    d.lv->EventState = room_173new2dark::kEnded;
    d.activate();
    d.world.runFrames(2);
    EXPECT_EQ(d.world.find("Guard"), nullptr);
    EXPECT_EQ(d.audio().events().size(), 0u);
    EXPECT_FALSE(d.door->opened);
    // The statue is still where it was created, so clearing an ended encounter does not move it.
    EXPECT_EQ(d.statue->transform().position(), (engine::Vec3{}));
}

}  // namespace
