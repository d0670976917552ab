// The player's use of a door through its button: keycards, checkpoints, the
// cool-down, double doors, elevator calls and the one-time room2pd sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/elevator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"
#include "world/music/ambience.hpp"
#include "testkit/creatures/fake_creatures.hpp"
#include "testkit/devices/door_scene.hpp"

namespace devices {
namespace {

// These lines are compared with the shown text character by character, so a change of wording in
// the game has to be made here as well.
constexpr const char* kCardRequired = "A keycard is required to operate this door.";
constexpr const char* kNothingHappened = "The keycard was inserted into the slot but nothing happened.";
constexpr const char* kCardAccepted = "The keycard was inserted into the slot.";
constexpr const char* kHigherClearance = "A keycard with a higher security clearance is required to operate this door.";

using devices::Elevator;
using namespace testkit;

// The door is placed by a member initialiser, which works because the base scene is complete by
// then. buttonClip() tells which clip the button's source holds, not whether it was played, and is
// empty if there is none.
struct UseScene : fixture::DoorScene {
    DoorScript* door = &addDoor({0, 0, 0});
    std::string buttonClip() const { return door->aud2->clip() ? door->aud2->clip()->name : ""; }
};

// A key of 0 needs no card: any card value opens the door, with the plain button clip and no text.
// Otherwise card 0 means no card, a card below the key is refused for its clearance, and an equal
// or higher one is accepted. With key 3, card 2 fails while 3 and 6 pass. Card -1 counts as a card
// that is too low, not as a missing one.
TEST(DoorUse, KeycardsDecideTheLineTheClipAndWhetherTheDoorMoves) {
    struct Case {
        int key, card;
        const char* line;
        const char* clip;
        bool opens;
    };
    const Case cases[] = {
        {3, 0, kCardRequired, "KeyCardFailed", false},  {3, 2, kHigherClearance, "KeyCardFailed", false},
        {3, 3, kCardAccepted, "KeyCardUse", true},      {3, 6, kCardAccepted, "KeyCardUse", true},
        {3, -1, kHigherClearance, "KeyCardFailed", false}, {0, 0, "", "ButtonUse", true},
        {0, -1, "", "ButtonUse", true},                 {0, 5, "", "ButtonUse", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " card " + std::to_string(c.card));
        UseScene s;
        s.door->key = c.key;
        s.hub->UseKeyCard = c.card;
        s.door->UseDoor(false);
        EXPECT_EQ(s.shown(), c.line);
        EXPECT_EQ(s.buttonClip(), c.clip);
        EXPECT_EQ(s.door->opened, c.opens);
        // en means the door is ready for another use. Moving starts the cool-down and clears it; a
        // refusal leaves it set, so the player can try again at once.
        EXPECT_EQ(s.door->en, !c.opens);
    }
}

// The doors here have no key, so the checkpoint alone asks for the card. The first kind obeys
// lczlockdown and the second the infection room. With both flags set the second rule replaces the
// first: the light lockdown is on in the fourth row, yet the door opens.
TEST(DoorUse, CheckpointsRefuseWithoutACardAndDuringTheirLockdown) {
    struct Case {
        bool first, second, lightLockdown;
        int infectionRoom;  // -1 none, 0 still locked, 1 closed, 2 still locked in a room the culling hid
        int card;
        const char* line;
        bool opens;
    };
    const Case cases[] = {
        {true, false, false, -1, 0, kCardRequired, false},   // no card, even on a door with no key
        {true, false, true, -1, 1, kNothingHappened, false},
        {true, false, false, -1, 1, "", true},
        {true, true, true, -1, 1, "", true},                  // both kinds: only the infection lockdown counts
        {true, true, true, 0, 1, kNothingHappened, false},
        {false, true, false, 0, 2, kNothingHappened, false},
        {false, true, true, 1, 2, "", true},
        {false, true, false, 2, 2, kNothingHappened, false},  // far away, its lockdown holds all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << c.second << c.lightLockdown << c.infectionRoom << c.card);
        UseScene s;
        s.door->checkpoint = c.first;
        s.door->checkpoint2 = c.second;
        s.hub->lczlockdown = c.lightLockdown;
        s.hub->UseKeyCard = c.card;
        if (c.infectionRoom >= 0) {
            engine::GameObject& room = s.world.createObject("room008");
            // The room's state is set before the object is switched off. In case 2 it is both
            // inactive and still locked, so a search limited to active objects would miss it and
            // let the player through.
            room.addComponent<testkit::FakeInfectionRoom>().closed = c.infectionRoom == 1;
            room.setActive(c.infectionRoom != 2);
        }
        s.door->UseDoor(false);
        EXPECT_EQ(s.shown(), c.line);
        EXPECT_EQ(s.door->opened, c.opens);
    }
}

TEST(DoorUse, TheCoolDownHoldsThePlayersUseButNotAForcedOne) {
    UseScene s;
    s.door->UseDoor(false);
    ASSERT_TRUE(s.door->opened);
    s.runUntil(s.world.time().time + 1.0);
    s.door->UseDoor(false);
    EXPECT_TRUE(s.door->opened);  // still cooling down: only the button answers
    EXPECT_EQ(s.buttonClip(), "ButtonUse");
    // The forced use goes through in the middle of the cool-down, one second after the first use.
    s.door->UseDoor(true);
    EXPECT_FALSE(s.door->opened);
    // The wait is counted from the forced use, since that starts a cool-down of its own. The extra
    // 0.05 s carries the clock safely past the limit.
    s.runUntil(s.world.time().time + DoorScript::kCoolDown + 0.05);
    EXPECT_TRUE(s.door->en);
    s.door->UseDoor(false);
    EXPECT_TRUE(s.door->opened);
}

TEST(DoorUse, ADoubleDoorMovesBothLeavesWithOneSoundUnlessTheSecondStillCoolsDown) {
    UseScene s;
    DoorScript& second = s.addDoor({3, 0, 0}, 2);
    s.door->SecondDoor = &second;
    s.door->UseDoor(false);
    EXPECT_TRUE(s.door->opened);
    // played false means the sound is still to be made, and true that it is taken as done. The
    // first leaf thus sounds for the pair.
    EXPECT_FALSE(s.door->played);
    EXPECT_TRUE(second.opened);
    EXPECT_TRUE(second.played);

    // Both leaves are ready again after this wait. The forced use then shuts the second leaf and
    // makes it cool down, so the first leaf's use must leave it alone; a toggle would open it
    // again.
    s.runUntil(s.world.time().time + DoorScript::kCoolDown + 0.05);
    second.UseDoor(true);  // the second leaf alone: now it cools down again
    s.door->UseDoor(false);
    EXPECT_FALSE(s.door->opened);
    EXPECT_FALSE(second.opened);  // closed by its own forced use, not toggled back
}

// A call goes out when the elevator's timer is zero or below and the squad is not holding the
// door. It sets opened and time and starts the timer at kTripSeconds. A timer of 2 means a trip is
// under way, and it must run on unchanged.
TEST(DoorUse, AnElevatorDoorCallsItsElevatorInsteadOfMoving) {
    struct Case {
        float timer;
        bool openedByNTF, calls;
    };
    for (Case c : {Case{-0.1f, false, true}, Case{0.0f, false, true}, Case{2.0f, false, false}, Case{-0.1f, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.timer << " " << c.openedByNTF);
        UseScene s;
        auto& elevator = s.world.createObject("Elevator").addComponent<Elevator>();
        elevator.timer = c.timer;
        s.door->elev = &elevator;
        s.door->openedByNTF = c.openedByNTF;
        s.door->UseDoor(false);
        EXPECT_FALSE(s.door->opened);
        EXPECT_EQ(elevator.opened, c.calls);
        EXPECT_EQ(elevator.time, c.calls);
        EXPECT_FLOAT_EQ(elevator.timer, c.calls ? Elevator::kTripSeconds : c.timer);
        s.door->UseDoor(true);  // the forced use moves the door and calls nothing
        EXPECT_TRUE(s.door->opened);
    }
}

TEST(DoorUse, ARefusedCardCallsNoElevatorAndAStillLeafHoldsItsPartner) {
    UseScene s;
    auto& elevator = s.world.createObject("Elevator").addComponent<Elevator>();
    s.door->elev = &elevator;
    s.door->key = 2;
    // The key is 2, so cards 0 and 1 are both refused before the elevator is reached. The same
    // door is used again with card 2, which shows that a refusal does not block the next try.
    for (int card : {0, 1}) {
        s.hub->UseKeyCard = card;
        s.door->UseDoor(false);
        EXPECT_FALSE(elevator.opened) << "card " << card;
    }
    s.hub->UseKeyCard = 2;
    s.door->UseDoor(false);
    EXPECT_TRUE(elevator.opened);

    UseScene d;
    DoorScript& second = d.addDoor({3, 0, 0}, 2);
    d.door->SecondDoor = &second;
    d.door->UseDoor(true);
    d.runUntil(d.world.time().time + DoorScript::kCoolDown + 0.05);
    d.door->UseDoor(true);  // shut again: the first leaf cools down, the second does not
    // The flags are written by hand to get a mixed pair: both leaves shut, the first cooling down
    // and the second ready. The unforced use of the first must then move neither.
    d.door->en = false;
    second.en = true;
    d.door->UseDoor(false);
    EXPECT_FALSE(d.door->opened);
    EXPECT_FALSE(second.opened) << "a second leaf moving alone would leave the pair apart";
}

// The fakes record what the passage does to the player, the achievements, the music and the fog.
// The camera is made in the constructor because it needs its tag. The arrivals lie at x = 100 and
// -100, the exits at z = 50 and -50, so a position tells which point was taken.
struct ForestScene : UseScene {
    FakeBlink* blink = &player.object->addComponent<FakeBlink>();
    FakeAchievements* achievements = &world.createObject("Achievements").addComponent<FakeAchievements>();
    world::Ambience* ambience = &world.createObject("AmbienceManager").addComponent<world::Ambience>();
    engine::RenderSettings* render = &world.addSystem<engine::RenderSettings>();
    engine::Camera* camera = nullptr;
    ForestScene() {
        auto& eye = world.createObject("MainCamera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
        door->zev860door = true;
        for (auto [name, at] : {std::pair{"ZEV860SpawnPoint1", engine::Vec3{100, 0, 0}},
                                {"ZEV860SpawnPoint2", engine::Vec3{-100, 0, 0}},
                                {"ZEV860Exit1", engine::Vec3{0, 0, 50}},
                                {"ZEV860Exit2", engine::Vec3{0, 0, -50}}})
            world.createObject(name).transform().setPosition(at);
    }
};

// For this door key is a role, not a clearance: 1 leads into the forest and asks for card -1,
// while 2 and 3 lead to the first and second exit with any card listed. From x = 60 the arrivals
// are 40 and 160 away, so the first is taken. From (0,0,30) both are equally far, and the second
// wins.
TEST(DoorUse, TheForestDoorTakesThePlayerThroughByItsRoleAndTheForestKey) {
    using engine::Vec3;
    const engine::Color forest{0, 40.0f / 255.0f, 50.0f / 255.0f, 1}, facility{0, 0, 0, 1};
    struct Case {
        const char* name;
        int role, card;
        Vec3 from, to;
        const char* room;
        const char* music;
        const char* clip;
        engine::Color fog;
        bool achievement;
    };
    const Case cases[] = {
        {"into the forest, the nearer arrival", 1, -1, {60, 0, 0}, {100, 0, 0}, "ZEV860", "8601", "WoodenDoorOpen", forest, true},
        {"into the forest, a tie takes the second", 1, -1, {0, 0, 30}, {-100, 0, 0}, "ZEV860", "8601", "WoodenDoorOpen", forest, true},
        {"first exit, no card needed", 2, 0, {0, 0, 30}, {0, 0, 50}, "room860", "zone3", "WoodenDoorClose", facility, false},
        {"second exit", 3, 4, {0, 0, 30}, {0, 0, -50}, "room860", "zone3", "WoodenDoorClose", facility, false},
    };
    for (const Case& c : cases) {
        for (bool forced : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (forced ? ", forced" : ""));
            ForestScene s;
            s.door->key = c.role;
            s.hub->UseKeyCard = c.card;
            s.player.object->transform().setPosition(c.from);
            s.door->UseDoor(forced);
            // The clip and the fog are read after a frame has run, so effects that are applied
            // during the frame are included.
            s.world.runFrames(1);
            EXPECT_EQ(s.player.object->transform().position(), c.to);
            EXPECT_EQ(s.hub->roomName, c.room);
            EXPECT_EQ(s.ambience->play, c.music);
            EXPECT_EQ(s.clipsStartedOn("FPSController"), std::vector<std::string>{c.clip});
            EXPECT_EQ(s.blink->blackouts, std::vector<float>{0.2f});
            EXPECT_EQ(s.render->fogColor, c.fog);
            EXPECT_EQ(s.camera->backgroundColor, c.fog);
            EXPECT_EQ(s.achievements->granted, c.achievement ? std::vector<std::string>{"860"} : std::vector<std::string>{});
            // The passage moves the player and not the door: it stays shut and ready, with no
            // cool-down.
            EXPECT_FALSE(s.door->opened);
            EXPECT_TRUE(s.door->en);
        }
    }
}

TEST(DoorUse, TheForestEntranceWithoutTheForestKeyWillNotBudge) {
    // Even card 6, which opens a door of key 3 in the keycard test, does not help here; the
    // entrance wants the forest key itself.
    for (int card : {0, 3, 6}) {
        ForestScene s;
        s.door->key = 1;
        s.hub->UseKeyCard = card;
        s.door->UseDoor(false);
        s.world.runFrames(1);
        EXPECT_EQ(s.shown(), "The door will not budge.");
        EXPECT_EQ(s.clipsStartedOn("FPSController"), std::vector<std::string>{"WoodenDoorBudge"});
        // This is where the scene puts the player at the start, so the refusal has not moved him.
        EXPECT_EQ(s.player.object->transform().position(), (engine::Vec3{0, 0, 30}));
        EXPECT_TRUE(s.blink->blackouts.empty());
    }
    ForestScene s;  // a forest without its points goes nowhere
    s.world.destroy(*s.world.find("ZEV860Exit1"));
    // A frame runs between removing the point and using the door, so that the exit is really gone
    // when it is looked up. The door then gives up before changing the room or darkening the view.
    s.world.runFrames(1);
    s.door->key = 2;
    s.door->UseDoor(false);
    EXPECT_EQ(s.hub->roomName, "");
    EXPECT_TRUE(s.blink->blackouts.empty());
}

// The uses are 3 s apart, longer than the cool-down, so the unforced ones all move the door: open,
// shut, open. Had the sound not been used up, the third would add a second start at about 7 s,
// still before the clock stops at 9 s.
TEST(DoorUse, TheRoom2pdDoorSoundsOnceASecondAfterThePlayerFirstOpensIt) {
    UseScene s;
    s.door->room2pdDoor = true;
    const double openedAt = s.world.time().time;
    s.door->UseDoor(false);
    s.runUntil(openedAt + 3);
    s.door->UseDoor(false);  // closes: no sound
    s.runUntil(openedAt + 6);
    s.door->UseDoor(false);  // opens again: the sound was used up
    s.runUntil(openedAt + 9);
    const std::vector<double> at = s.startTimesOf("Horror16");
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], openedAt + 1.0, 0.03);
    EXPECT_EQ(s.clipsStartedOn("FPSController"), std::vector<std::string>{"Horror16"});
}

}  // namespace
}  // namespace devices
