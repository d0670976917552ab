/*
 * Runs the hub component in a small simulated world, with fakes standing for the door, button,
 * elevator, statue and other creature around it. A test fills the scene, runs one frame so the hub
 * can start up, then calls the hub or sends mouse input and reads back its fields, the pop-up
 * line, the door's uses or the recorded sounds. Timed behaviour is checked just before and just
 * after the moment it is due, so the order and length of the runs matter as much as the calls. The
 * tap and hiding rules are tables: one row is one world and one outcome.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "testkit/world/world_scene.hpp"

using namespace worldtest;

namespace {

// A hub whose scene object carries a seed, as a scene builder sets it before the hub wakes.
int seedAfterWaking(int sceneSeed, std::uint64_t worldSeed) {
    engine::World w;
    // The world's generator is seeded before the hub is created, because a hub without a seed of
    // its own draws one from it while waking.
    w.random().seed(worldSeed);
    auto templ = engine::makeTemplate("Hub", [sceneSeed](engine::GameObject& root) {
        root.addComponent<world::RoomTemplates>().GeneratorSeed = sceneSeed;
    });
    // The seed is copied out as a plain int, since the world and the hub in it are gone when the
    // function returns.
    return w.instantiate(templ).getComponent<world::RoomTemplates>()->GeneratorSeed;
}

TEST(HubSeed, ZeroDrawsASeedInRange) {
    // Zero is the scene value that asks for a draw. The accepted range is half open: 1111111 may
    // come up, 9999999 may not.
    for (std::uint64_t worldSeed : {1u, 2u, 77u, 123456u, 99999999u}) {
        const int seed = seedAfterWaking(0, worldSeed);
        EXPECT_GE(seed, 1111111);
        EXPECT_LT(seed, 9999999);
    }
    EXPECT_EQ(seedAfterWaking(0, 5), seedAfterWaking(0, 5)) << "the draw comes from the game's seeded generator";
}

TEST(HubSeed, ASceneSeedStays) {
    EXPECT_EQ(seedAfterWaking(42, 1), 42);
    // A negative seed counts as set too, so the hub has to test for exactly zero and not for a
    // value below one.
    EXPECT_EQ(seedAfterWaking(-5, 1), -5);
}

TEST(HubStartUp, BindsTheDoorSoundsAndTheStopHidingSound) {
    Scene s;
    auto& sounds = s.sounds();
    sounds.ButtonFailed = clip("Button2");
    sounds.KeyCardUse = clip("KeycardUse1");
    sounds.KeyCardFailed = clip("KeycardUse2");
    sounds.ButtonUse = clip("Button");
    sounds.OpenDoorFastSFX = clip("DoorOpenFast");
    // The hiding sound is found by name, so the null entry must be skipped and the lookalikes
    // Horror1 and Horror15b must not be taken for Horror15, which sits at index 2.
    sounds.HorrorSFX = {nullptr, clip("Horror1"), clip("Horror15"), clip("Horror15b")};
    auto& hub = s.addHub();
    // The sounds have to be in place before this frame, as the hub copies them into its own fields
    // when it starts.
    s.world.runFrames(1);
    EXPECT_EQ(hub.failed, sounds.ButtonFailed);
    EXPECT_EQ(hub.keyentered, sounds.KeyCardUse);
    EXPECT_EQ(hub.keyfailed, sounds.KeyCardFailed);
    EXPECT_EQ(hub.pressed, sounds.ButtonUse);
    EXPECT_EQ(hub.open173, sounds.OpenDoorFastSFX);
    EXPECT_EQ(hub.stopHidingSource->clip(), sounds.HorrorSFX[2]);
    EXPECT_TRUE(hub.isInvoking("DiseaseTick"));
}

// ---------------------------------------------------------------- the pop-up line

TEST(HubPopup, EachLineStaysItsFullFiveSeconds) {
    // Each line lasts five seconds from its own start: "first" would clear at 5, "second", shown
    // at 3, at 8, and "third", shown at 7, at 12. The checks at 5.1 and 8.1 fall just after an
    // outdated clear, and those at 11.9 and 12.1 bracket the one that counts.
    Scene s;
    auto& hub = s.addHub();
    s.world.runFrames(1);
    const double t0 = s.world.time().time;
    hub.ShowText("first");
    EXPECT_EQ(s.shown(), "first");
    s.runUntil(t0 + 3);
    hub.ShowText("second");
    s.runUntil(t0 + 5.1);
    EXPECT_EQ(s.shown(), "second") << "the first line's clear must not blank a later line";
    s.runUntil(t0 + 7);
    hub.ShowText("third");
    s.runUntil(t0 + 8.1);
    EXPECT_EQ(s.shown(), "third");
    s.runUntil(t0 + 11.9);
    EXPECT_EQ(s.shown(), "third");
    s.runUntil(t0 + 12.1);
    EXPECT_EQ(s.shown(), "");
    s.runUntil(t0 + 20);
    EXPECT_EQ(s.shown(), "");
}

TEST(HubPopup, StaysWhileTheGameIsPaused) {
    Scene s;
    auto& hub = s.addHub();
    s.world.runFrames(1);
    hub.ShowText("paused");
    // Thirty seconds at time scale zero use up none of the line's five. After the resume it is
    // still there at 4.9 seconds and gone at 5.1.
    s.world.setTimeScale(0);
    s.world.runFor(30);
    EXPECT_EQ(s.shown(), "paused");
    s.world.setTimeScale(1);
    s.world.runFor(4.9);
    EXPECT_EQ(s.shown(), "paused");
    s.world.runFor(0.2);
    EXPECT_EQ(s.shown(), "");
}

// ---------------------------------------------------------------- drinks

TEST(HubDrinks, FoundByAnyNameWhateverItsCaseFirstListedWins) {
    Scene s;
    auto& hub = s.addHub();
    auto drink = [](std::vector<std::string> names) {
        auto d = std::make_shared<items::ZEV294CupsType>();
        d->names = std::move(names);
        return d;
    };
    auto coffee = drink({"coffee", "espresso"});
    auto alsoCoffee = drink({"Coffee"});
    auto tea = drink({"tea"});
    // The list may hold null entries, and its order matters because two drinks here answer to the
    // same name.
    hub.zev294 = {nullptr, coffee, alsoCoffee, tea};
    EXPECT_EQ(hub.getCup("ESPRESSO"), coffee.get());
    // The other drink spells its name exactly like this, yet the earlier entry wins: case is
    // ignored and the search ends at the first match.
    EXPECT_EQ(hub.getCup("Coffee"), coffee.get());
    EXPECT_EQ(hub.getCup("tea"), tea.get());
    EXPECT_EQ(hub.getCup("water"), nullptr);
    // An empty name gives null, just as an unknown one does.
    EXPECT_EQ(hub.getCup(""), nullptr);
}

// ---------------------------------------------------------------- taps on the hand target

struct TapCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    bool door;
    bool elevator;
    // Above zero the elevator is travelling; zero and below both count as standing still.
    float timer;
    int cabinFloor;
    // The floor a call button belongs to, or 0 for the button inside the cabin. It is compared
    // with the floor the cabin is on.
    int elevFloor;
    bool key;
    const char* message;  // "" for none
    bool doorUsed;
};

class HubTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(HubTap, PressesTheButtonTheHandPointsAt) {
    const TapCase& c = GetParam();
    Scene s;
    auto& input = s.world.addSystem<engine::Input>();
    auto& hub = s.addHub();
    auto& buttonObject = s.world.createObject("Button");
    auto& button = buttonObject.addComponent<FakeTesthand>();
    button.elevFloor = c.elevFloor;
    button.key = c.key;
    auto& doorObject = s.world.createObject("Door");
    auto& door = doorObject.addComponent<FakeDoor>();
    auto& elevator = s.world.createObject("Elevator").addComponent<FakeElevator>();
    elevator.timer = c.timer;
    elevator.i = c.cabinFloor;
    // Door and elevator exist in every row and only the links differ, so the door's uses can be
    // read even when the button leads nowhere.
    if (c.door) button.door = &door;
    if (c.elevator) door.elev = &elevator;
    hub.usehand = &buttonObject;
    // Lets the hub start before the mouse goes down, so the press arrives as a fresh one.
    s.world.runFrames(1);

    input.pressMouseButton(0);
    s.world.runFrames(1);
    input.releaseMouseButton(0);
    s.world.runFrames(3);
    EXPECT_EQ(s.shown(), c.message);
    // Comparing the whole list catches a second use in the extra frames as well as a missing one.
    // The single entry has to be false.
    EXPECT_EQ(door.uses, c.doorUsed ? std::vector<bool>{false} : std::vector<bool>{});
}

// Travel is decided first: with the timer at 3, a call button answers with a message, a cabin
// button stays silent and neither uses the door. With the cabin standing, a call from floor 2 is
// refused when the cabin is on 2 and goes through when it is on 1. A button without a door only
// gives a message, whose wording depends on the key flag.
INSTANTIATE_TEST_SUITE_P(
    Table, HubTap,
    ::testing::Values(
        TapCase{"CalledWhileTravelling", true, true, 3.0f, 1, 2, false, "You already called the elevator", false},
        TapCase{"CabinButtonWhileTravelling", true, true, 3.0f, 1, 0, false, "", false},
        TapCase{"CabinAlreadyHere", true, true, 0.0f, 2, 2, false, "The elevator is already on this floor.", false},
        TapCase{"CallTheElevator", true, true, -0.1f, 1, 2, false, "You called the elevator.", true},
        TapCase{"CabinButtonSendsIt", true, true, 0.0f, 1, 0, false, "", true},
        TapCase{"PlainDoorButton", true, false, 0.0f, 1, 0, false, "", true},
        TapCase{"KeycardSlotWithoutDoor", false, false, 0.0f, 1, 0, true,
                "The keycard was inserted into the slot but nothing happened.", false},
        TapCase{"ButtonWithoutDoor", false, false, 0.0f, 1, 0, false, "You pushed the button but nothing happened.", false}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(HubTapIgnores, NoTapNoTargetAndTargetsWithoutAButton) {
    Scene s;
    auto& input = s.world.addSystem<engine::Input>();
    auto& hub = s.addHub();
    auto& door = s.world.createObject("Door").addComponent<FakeDoor>();
    auto& buttonObject = s.world.createObject("Button");
    buttonObject.addComponent<FakeTesthand>().door = &door;
    auto& item = s.world.createObject("Item");
    s.world.runFrames(1);
    // Press and release get a frame each, so one call is one complete click and the next call
    // starts with the button up.
    auto tap = [&] {
        input.pressMouseButton(0);
        s.world.runFrames(1);
        input.releaseMouseButton(0);
        s.world.runFrames(1);
    };

    hub.usehand = &buttonObject;
    s.world.runFrames(5);
    EXPECT_TRUE(door.uses.empty()) << "no tap";
    hub.usehand = &item;
    tap();
    EXPECT_TRUE(door.uses.empty()) << "a target without a push button takes its taps itself";
    hub.usehand = nullptr;
    tap();
    EXPECT_TRUE(door.uses.empty());
    // The good target is put back before the freeze, so the time scale alone can be what blocks
    // this tap.
    hub.usehand = &buttonObject;
    s.world.setTimeScale(0);
    tap();
    EXPECT_TRUE(door.uses.empty()) << "a frozen game's clicks belong to the menu over it";
    s.world.setTimeScale(1);
    // A click on a widget under the pointer is the widget's.
    s.world.addSystem<engine::ui::UiSystem>(s.world);
    // The image lies under the point (640, 360) but not under (20, 20), so the next two taps
    // differ only in whether a widget is below the pointer.
    engine::ui::createImage(engine::ui::createCanvas(s.world, "Panel").gameObject(), "Slot", {0, 0}, {200, 200});
    input.moveMouseTo({640, 360});
    tap();
    EXPECT_TRUE(door.uses.empty()) << "a tap on a widget";
    input.moveMouseTo({20, 20});
    tap();
    // This tap must work: it shows that the earlier empty results came from their own conditions
    // and not from a broken setup.
    EXPECT_EQ(door.uses.size(), 1u) << "the same tap beside it";
    door.uses.clear();
    // The hub's target is left pointing at the destroyed button on purpose; the frame after it
    // lets the destruction finish before the tap.
    s.world.destroy(buttonObject);
    s.world.runFrames(1);
    tap();
    EXPECT_TRUE(door.uses.empty()) << "a destroyed target reads as none";
    EXPECT_EQ(s.shown(), "");
}

// ---------------------------------------------------------------- stop hiding

struct HidingCase {
    const char* what;
    float statueDistance;
    float oldDistance;
    bool oldPresent;
    bool timerStarts;
};

class HubHiding : public ::testing::TestWithParam<HidingCase> {};

TEST_P(HubHiding, APauseWithinReachOfACreatureStartsTheTimer) {
    const HidingCase& c = GetParam();
    Scene s;
    auto& hub = s.addHub();
    // The player stands away from the origin, so a distance wrongly taken from the origin would
    // give other results.
    s.addPlayer({10, 0, 10});
    s.world.createObject("173").addComponent<FakeStatue>().transform().setPosition({10 + c.statueDistance, 0, 10});
    if (c.oldPresent)
        s.world.createObject("106").addComponent<FakeOldCreature>().transform().setPosition({10, 0, 10 + c.oldDistance});
    s.world.runFrames(1);
    hub.RunHiding();
    // The flag is due 40 seconds after the call: still clear at 39.9, set by 40.1 if a timer was
    // started.
    s.world.runFor(39.9);
    EXPECT_FALSE(hub.stopHiding);
    s.world.runFor(0.2);
    EXPECT_EQ(hub.stopHiding, c.timerStarts);
}

// The reach is strict: 3.9 is inside, exactly 4.0 is not. One creature in reach is enough, but
// when the old creature is missing no timer starts, even with the statue 1.0 away.
INSTANTIATE_TEST_SUITE_P(Table, HubHiding,
                         ::testing::Values(HidingCase{"StatueJustInReach", 3.9f, 50, true, true},
                                           HidingCase{"StatueAtExactlyFour", 4.0f, 50, true, false},
                                           HidingCase{"OldCreatureInReach", 50, 3.9f, true, true},
                                           HidingCase{"BothFar", 4.0f, 4.0f, true, false},
                                           HidingCase{"OldCreatureMissing", 1.0f, 0, false, false}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(HubHiding, StopHidingRefusesThePauseAndCancelsTheTimersStillDue) {
    Scene s;
    s.sounds().HorrorSFX = {clip("Horror15")};
    auto& hub = s.addHub();
    s.addPlayer();
    s.world.createObject("173").addComponent<FakeStatue>().transform().setPosition({1, 0, 0});
    // Far out of reach but still needed, because no timer starts without this creature.
    s.world.createObject("106").addComponent<FakeOldCreature>().transform().setPosition({90, 0, 0});
    s.world.runFrames(1);

    hub.RunHiding();  // a timer is now pending
    s.world.runFor(10);
    hub.stopHiding = true;  // as an earlier timer would have set it
    // Freezes time as a pause would, so the next lines can show that a refusal sets the scale back
    // to 1.
    s.world.setTimeScale(0);
    hub.RunHiding();
    EXPECT_FLOAT_EQ(s.world.time().timeScale, 1.0f);
    EXPECT_EQ(s.shown(), "STOP HIDING");
    EXPECT_FALSE(hub.stopHiding);
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("Templates"), std::vector<std::string>{"Horror15"});
    // The timer was due at 40 seconds and 10 have gone by, so this run goes well past it.
    s.world.runFor(40);
    EXPECT_FALSE(hub.stopHiding) << "the pending timer was cancelled";
}

// The timers start at 0 and 20 and are due at 40 and 60. The flag is seen at 40.1, then the third
// call refuses the pause and clears it.
TEST(HubHiding, TwoPausesNearACreatureRunTwoTimersTheFirstToEndWins) {
    Scene s;
    auto& hub = s.addHub();
    s.addPlayer();
    s.world.createObject("173").addComponent<FakeStatue>().transform().setPosition({1, 0, 0});
    s.world.createObject("106").addComponent<FakeOldCreature>().transform().setPosition({90, 0, 0});
    s.world.runFrames(1);
    hub.RunHiding();
    s.world.runFor(20);
    hub.RunHiding();
    s.world.runFor(20.1);
    EXPECT_TRUE(hub.stopHiding);
    hub.RunHiding();  // refused and cleared; the second timer still runs
    EXPECT_FALSE(hub.stopHiding);
    // Brings the clock to about 60.1, just past the moment the second timer was due.
    s.world.runFor(20);
    EXPECT_FALSE(hub.stopHiding) << "the refusal cancels the timer still pending";
}

}  // namespace
