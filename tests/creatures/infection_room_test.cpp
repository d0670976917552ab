// The infection room: its lever and the sealing, the two statue moves with the
// window, the infection's timeline through its stages to the scripted end,
// the ends far from the room, and the overlay.
#include <gtest/gtest.h>

#include <cmath>

#include "creature_scene.hpp"
#include "creatures/zev008.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/ui/widgets.hpp"
#include "testkit/creatures/fake_creatures.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "testkit/save/fake_save.hpp"
#include "world/room_names.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV008;

// The chamber around the origin: its script with the entry volume, the door
// with its button, the lever, the leak, the two statue targets, the spot the
// end puts the player and the scientist 4 units from it.
struct Chamber : Scene {
    // The player starts at z -20, well outside the trigger volume, so nothing counts as an entry
    // until enter() is called. The sealed flag goes into closed before the two frames at the end
    // run, so the room sets itself up as open or sealed from it. A test that changes closed by
    // hand later calls ApplyState.
    explicit Chamber(bool sealed = false) {
        bake();
        addPlayer({0, 0, -20});
        blur = &player.object->createChild("Camera").addComponent<FakeMotionBlur>();
        stamina = &player.object->addComponent<FakeStamina>();
        controller = &player.object->addComponent<FakeController>();
        save = &world.createObject("SaveLoad").addComponent<FakeSave>();
        settings = &world.createObject("Settings").addComponent<FakeSettings>();
        auto& canvas = world.createObject("Canvas");
        overlay = &engine::ui::createImage(canvas, ZEV008::kOverlayName, {0, 0}, {10, 10});
        auto& statueObject = world.createObject("173");
        statue = &statueObject.addComponent<FakeStatue>();
        statueAgent = &statueObject.addComponent<engine::NavMeshAgent>();
        statueObject.transform().setPosition({-20, 0, 10});

        auto& script = world.createObject(ZEV008::kScriptName);
        auto& volume = script.addComponent<engine::BoxCollider>();
        volume.setIsTrigger(true);
        volume.setSize({10, 4, 10});
        // Size and centre together make the volume reach from -5 to 5 in x and z and from 0 to 4
        // in height, so a player at the origin at height 0.95 is inside.
        volume.setCenter({0, 2, 0});
        room = &script.addComponent<ZEV008>();
        room->closed = sealed;
        room->voice = &script.addComponent<engine::AudioSource>();
        room->window = &sourceOn(script, "Window");
        room->alarm = &sourceOn(script, "Alarm");
        room->teleportPoint = &point("TeleportPoint", {-2, 0.95f, 3});
        room->scientist = &point("Scientist", {2, 0.95f, 3});
        // The order matters: the first entry sends the statue to Statue1 and the breaking window
        // sends it to Statue2. The tests repeat both positions as literals, so a change here has
        // to be made there too.
        room->zev173points = {&point("Statue1", {-3, 0, -3}), &point("Statue2", {3, 0, 1})};
        door = &devices::fixture::placeDoor(world, devices::fixture::doorTemplate(), {4, 0, 4}, 1);
        room->door = door;
        lever = &world.createObject("Lever").addComponent<devices::Lever>();
        lever->minRotation = 0;
        lever->maxRotation = 90;
        room->zev008lever = lever;
        room->particle = &world.createObject("Leak");
        world.runFrames(2);
    }
    engine::GameObject& point(const char* name, Vec3 at) {
        auto& o = world.createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    devices::testhand* button() { return door->gameObject().getComponentInChildren<devices::testhand>(); }
    // Puts the player straight at the origin instead of walking them in; the two frames let the
    // volume notice them. Whatever the entry depends on, such as the blood loss, has to be set
    // before this call.
    void enter() {
        player.object->transform().setPosition({0, 0.95f, 0});
        world.runFrames(2);
    }
    // Goes back to z -20, which is 15 units beyond the volume's edge at z -5, so that a following
    // enter() counts as a new entry.
    void leave() {
        player.object->transform().setPosition({0, 0.95f, -20});
        world.runFrames(2);
    }
    FakeMotionBlur* blur = nullptr;
    FakeStamina* stamina = nullptr;
    FakeController* controller = nullptr;
    FakeSave* save = nullptr;
    FakeSettings* settings = nullptr;
    engine::ui::Image* overlay = nullptr;
    FakeStatue* statue = nullptr;
    engine::NavMeshAgent* statueAgent = nullptr;
    ZEV008* room = nullptr;
    devices::DoorScript* door = nullptr;
    devices::Lever* lever = nullptr;
};

TEST(InfectionRoom, OpenItLeaksAndSoundsItsAlarmWithDeadButtonsAndTheLeverAtZeroSealsItForGood) {
    Chamber s;
    EXPECT_FLOAT_EQ(s.lever->rotationX, ZEV008::kOpenAngle);
    EXPECT_EQ(s.button()->door.get(), nullptr) << "tapping the buttons does nothing";
    EXPECT_TRUE(s.room->alarm->isPlaying());
    EXPECT_EQ(s.room->alarm->clip()->name, "Alarm");
    EXPECT_TRUE(s.room->particle->activeSelf());
    // Half a degree is nearly shut, so a check with a tolerance or with rounding would seal the
    // room here and fail the test.
    s.lever->SetAngle(0.5f);
    s.world.runFrames(2);
    EXPECT_FALSE(s.room->closed) << "only exactly 0 seals";
    s.lever->SetAngle(0);
    s.world.runFrames(2);
    EXPECT_TRUE(s.room->closed);
    // With the lever switched off the room cannot be opened again, and the button has its door
    // back, which was null while the room leaked.
    EXPECT_FALSE(s.lever->enabled());
    EXPECT_EQ(s.button()->door.get(), s.door);
    EXPECT_FALSE(s.room->particle->activeSelf());
    EXPECT_FALSE(s.room->alarm->gameObject().activeSelf());

    // A room that is sealed from the start hides the lever's whole object, while the sealing by
    // hand above is checked for a disabled lever component.
    Chamber sealed(true);
    EXPECT_FLOAT_EQ(sealed.lever->rotationX, 0);
    EXPECT_FALSE(sealed.lever->gameObject().activeSelf());
    EXPECT_EQ(sealed.button()->door.get(), sealed.door);
    EXPECT_FALSE(sealed.room->particle->activeSelf());
}

TEST(InfectionRoom, AStateRestoredIntoARoomAlreadySetUpTakesEffect) {
    Chamber s;
    // The constructor has already set this room up as open, so the flag changes after the fact, as
    // when a save is loaded. ApplyState has to bring the lever, the button, the alarm and the leak
    // into line with it.
    s.room->closed = true;
    s.room->ApplyState();
    EXPECT_FALSE(s.lever->gameObject().activeSelf());
    EXPECT_EQ(s.button()->door.get(), s.door);
    EXPECT_FALSE(s.room->alarm->gameObject().activeSelf());
    EXPECT_FALSE(s.room->particle->activeSelf()) << "the leak stops";
}

TEST(InfectionRoom, EnteringBleedingInfectsAnOpenRoomAndTheFirstEntryMovesTheStatueOnce) {
    struct Case {
        const char* what;
        bool sealed;
        float bloodloss;
        float before;
        float after;
    };
    const Case cases[] = {
        {"not bleeding", false, 0, 0, 0},
        {"bleeding", false, 5, 0, 1},
        {"bleeding mid-infection starts it again", false, 5, 40, 1},
        {"a sealed room never infects", true, 5, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh room, because zev173Teleported stays set after the first entry
        // and would keep the statue from moving in the next case.
        Chamber s(c.sealed);
        s.player.health->Bloodloss = c.bloodloss;
        s.room->infection = c.before;
        s.enter();
        EXPECT_TRUE(s.room->in_room) << c.what;
        // The room's own ticking is left on here and a tick adds 0.25, so the tolerance of 0.26
        // lets one tick fall within the frames of enter(): a fresh infection may read 1 or 1.25.
        EXPECT_NEAR(s.room->infection, c.after, 0.26f) << c.what;
        EXPECT_TRUE(s.room->zev173Teleported) << c.what;
        EXPECT_LT(flat(s.statue->transform().position(), {-3, 0, -3}), 0.3f) << c.what;
        EXPECT_EQ(s.achievements->granted, (std::vector<std::string>{"008"})) << c.what;
        s.leave();
        EXPECT_FALSE(s.room->in_room);
        // The statue goes back to its starting place, about 21 units from Statue1. If the second
        // entry moved it again, it would end up well under the 10 units checked below.
        s.statueAgent->warp({-20, 0, 10});
        s.enter();
        EXPECT_GT(flat(s.statue->transform().position(), {-3, 0, -3}), 10) << "the first entry only";
    }
}

TEST(InfectionRoom, TheWindowBreaksAtTheFirstBlinkInsideTheOpenRoomAndCutsAnUnprotectedPlayer) {
    struct Case {
        const char* what;
        int head;
        float infection;
        bool cut;
    };
    const Case cases[] = {
        {"bare-headed", 0, 0, true},
        {"head item 3", 3, 0, false},
        {"head item 10", 10, 0, false},
        {"already infected", 0, 30, false},
    };
    for (const Case& c : cases) {
        Chamber s;
        s.items->s1 = c.head;
        // This blink comes before the entry and must leave the window whole, or the blink inside
        // would have nothing left to break.
        s.room->Blink();
        EXPECT_FALSE(s.room->zev173Teleported2) << "outside the room nothing breaks";
        s.enter();
        // Set after the entry and right before the blink, so that the blink meets exactly the
        // value of the case. At 30 the window still breaks and the statue still moves, but the
        // infection is not put back to 1.
        s.room->infection = c.infection;
        s.room->Blink();
        s.world.runFrames(1);
        EXPECT_TRUE(s.room->zev173Teleported2) << c.what;
        EXPECT_EQ(s.clipsStartedOn("Window"), (std::vector<std::string>{"GlassBreak"})) << c.what;
        EXPECT_LT(flat(s.statue->transform().position(), {3, 0, 1}), 0.3f) << c.what;
        // The comparison is exact, so it counts on no infection tick falling in the single frame
        // since the blink; a tick would turn 30 into 30.25.
        EXPECT_FLOAT_EQ(s.room->infection, c.cut ? 1 : c.infection) << c.what;
        EXPECT_EQ(s.popup->text, c.cut ? ZEV008::kWindowText : "") << c.what;
        s.room->Blink();
        s.world.runFrames(1);
        EXPECT_EQ(s.clipsStartedOn("Window").size(), 1u) << "it breaks once";
    }
    Chamber sealed(true);
    sealed.enter();
    sealed.room->Blink();
    EXPECT_FALSE(sealed.room->zev173Teleported2);
}

TEST(InfectionRoom, FromOneTheInfectionPassesEachStageOnceOnItsTickAndReachesTheEnd) {
    Chamber s;
    // Left running, the room's own ticks would mix with the calls in the loop, which also runs a
    // frame each time, and shift the tick numbers in the table.
    s.room->cancelInvoke("InfectionTick");  // the test ticks the room itself
    s.room->infection = 1;
    struct Stage {
        int tick;
        const char* voice;
        const char* text;
    };
    // The ticks fit a growth of 0.25 a tick plus a jump of 1 at each of the nine stages. Tick 36
    // gives 1 + 9 = 10, tick 72 gives 1 + 18 + 1 = 20, and tick 326 gives 1 + 81.5 + 9 = 91.5, the
    // value at which the tests below meet the end. A change of the growth moves every row.
    const Stage stages[] = {
        {36, "Voices0", nullptr}, {72, nullptr, "You feel kinda feverish."}, {88, "Voices1", nullptr},
        {144, "Voices2", "You feel nauseated."}, {200, "Voices3", nullptr}, {216, nullptr, "The nausea's getting worse."},
        {252, "Voices4", nullptr}, {288, nullptr, "You feel very faint."}, {304, "Voices5", nullptr},
    };
    std::vector<std::string> seen, expected;
    // A stage with both parts, such as tick 144, lists its voice before its text, the same order
    // in which the loop below collects them.
    for (const Stage& st : stages) {
        if (st.voice) expected.push_back(std::to_string(st.tick) + " " + st.voice);
        if (st.text) expected.push_back(std::to_string(st.tick) + " " + st.text);
    }
    std::size_t voices = 0;
    for (int tick = 1; tick <= 325; ++tick) {
        s.room->InfectionTick();
        s.world.runFrames(1);
        // The list holds every clip started so far, so the voices index remembers how many were
        // already recorded and the inner loop takes just the new ones.
        const auto said = s.clipsStartedOn(ZEV008::kScriptName);
        for (; voices < said.size(); ++voices) seen.push_back(std::to_string(tick) + " " + said[voices]);
        if (!s.popup->text.empty()) seen.push_back(std::to_string(tick) + " " + s.popup->text);
        // Emptied after each tick so that a text left standing is not recorded again. A stage that
        // spoke twice would still show up as an extra entry.
        s.popup->text.clear();
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(s.player.blink->blackouts.empty());
    s.room->InfectionTick();
    EXPECT_EQ(s.player.blink->blackouts, (std::vector<float>{ZEV008::kEndBlackout})) << "the end on the 326th tick";
    EXPECT_TRUE(s.room->lookAt);
}

TEST(InfectionRoom, GrowthWaitsWhileTheLocketIsOpenAndStopsOnceItIsSpent) {
    struct Case {
        bool open;
        float used;
        float before;
        float after;
    };
    // The rows are a closed unused locket, an open one, one whose use has reached 360, and a
    // player without infection. The last shows that a tick does not start an infection: 0 stays 0.
    for (const Case c : {Case{false, 0, 5, 5.25f}, Case{true, 0, 5, 5}, Case{false, 360, 5, 5}, Case{false, 0, 0, 0}}) {
        Chamber s;
        s.room->cancelInvoke("InfectionTick");
        s.items->using427 = c.open;
        s.items->timer427 = c.used;
        s.room->infection = c.before;
        s.room->InfectionTick();
        EXPECT_FLOAT_EQ(s.room->infection, c.after);
    }
}

TEST(InfectionRoom, TheEndWalksThePlayerToTheScientistAndKillsFourteenSecondsLaterOnce) {
    Chamber s;
    s.room->cancelInvoke("InfectionTick");
    auto* body = s.player.object->getComponent<engine::CharacterController>();
    // Taken before the end begins, because the end halves the height and the check needs the
    // original to compare with.
    const float height = body->height();
    // One tick of 0.25 brings this to 91.5, where the end starts. The value then jumps to kEnded,
    // out of the range that would start it again.
    s.room->infection = 91.25f;
    s.room->InfectionTick();
    const double t0 = s.world.time().time;
    EXPECT_FLOAT_EQ(s.room->infection, ZEV008::kEnded);
    EXPECT_FLOAT_EQ(body->height(), height / 2);
    EXPECT_FLOAT_EQ(s.controller->m_WalkSpeed, 0);
    EXPECT_FLOAT_EQ(s.controller->m_RunSpeed, 0);
    EXPECT_LT(engine::distance(s.player.object->transform().position(), {-2, 0.95f, 3}), 1e-3f);
    EXPECT_FALSE(s.save->canSave);
    EXPECT_EQ(s.stamina->changes, (std::vector<int>{0}));
    EXPECT_TRUE(s.player.health->noBlurChange);
    EXPECT_FLOAT_EQ(s.blur->blurAmount, ZEV008::kEndBlur);
    // Steps until the game time is at least the given number of seconds after t0, overshooting by
    // less than one step. The checks come in pairs around an event, such as 2.9 and 3.1 for the
    // one at three seconds.
    auto runTo = [&](double at) {
        while (s.world.time().time < t0 + at) s.world.step(engine::World::kHeadlessStep);
    };
    runTo(2.9);
    EXPECT_FALSE(s.player.bob->fakeWalk);
    runTo(3.1);
    EXPECT_TRUE(s.player.bob->fakeWalk);
    EXPECT_FALSE(body->enabled());
    EXPECT_EQ(s.clipsStartedOn(ZEV008::kScriptName), (std::vector<std::string>{"KillScientist1"}));
    runTo(11.1);
    EXPECT_EQ(s.player.blink->blackouts, (std::vector<float>{ZEV008::kEndBlackout, ZEV008::kLongBlackout}));
    EXPECT_EQ(s.clipsStartedOn(ZEV008::kScriptName), (std::vector<std::string>{"KillScientist1", "KillScientist2"}));
    EXPECT_FLOAT_EQ(s.player.health->Bloodloss, 50) << "held on the walk";
    // The walk from x -2 to x 2 takes 4 / 0.75 = 5.33 seconds. Begun at about three seconds it is
    // over by about 8.4, so at 11.1 the player has long been standing at the scientist.
    EXPECT_LT(flat(s.player.object->transform().position(), {2, 0, 3}), 0.05f) << "walked the 4 units at 0.75 a second";
    runTo(13.9);
    EXPECT_TRUE(s.player.health->hits.empty());
    runTo(14.1);
    ASSERT_EQ(s.player.health->hits.size(), 1u);
    EXPECT_FLOAT_EQ(s.player.health->hits[0].first, ZEV008::kKillAmount);
    EXPECT_EQ(s.player.health->hits[0].second, ZEV008::kEatenText);
    EXPECT_TRUE(s.save->canSave);
    // Dead, the player stays dead: nothing holds the blood loss any longer.
    s.player.health->Bloodloss = 100;
    // Two more seconds prove two things at once: the blood loss is no longer pulled back to 50,
    // and no second kill follows the first.
    s.world.runFor(2);
    EXPECT_FLOAT_EQ(s.player.health->Bloodloss, 100);
    EXPECT_FALSE(s.room->lookAt);
    EXPECT_EQ(s.player.health->hits.size(), 1u);
}

TEST(InfectionRoom, FarFromTheRoomTheEndKillsAtOnceWithThePlacesTextOrSparesThePlayer) {
    struct Case {
        const char* room;
        const char* starts;  // the death text's beginning; none: no kill
    };
    const Case cases[] = {
        {world::rooms::kOtherDimension, "The whereabouts of ZEV-1499"},
        {world::rooms::kGateA, "Subject D-9341 found wandering around Gate A."},
        {world::rooms::kGateB, "Subject D-9341 found wandering around Gate B."},
        {world::rooms::kForestExit, nullptr},
        {world::rooms::kPocketDimension, nullptr},
    };
    for (const Case& c : cases) {
        Chamber s;
        s.room->cancelInvoke("InfectionTick");
        s.hub->roomName = c.room;
        s.room->infection = 91.25f;
        s.room->InfectionTick();
        EXPECT_FALSE(s.room->lookAt) << c.room;
        // In these rooms the value is not moved to kEnded as it is near the scientist, so it
        // simply shows the tick's growth, 91.25 + 0.25.
        EXPECT_FLOAT_EQ(s.room->infection, 91.5f) << "left in its range";
        EXPECT_EQ(s.player.blink->blackouts.size(), 1u);
        ASSERT_EQ(s.player.health->hits.size(), c.starts ? 1u : 0u) << c.room;
        if (c.starts) EXPECT_TRUE(s.player.health->hits[0].second.starts_with(c.starts)) << c.room;
        // The value is still in the range of the end, so this second tick runs it once more and
        // adds a second blackout.
        s.room->InfectionTick();
        EXPECT_EQ(s.player.blink->blackouts.size(), 2u) << "the end comes again while in its range";
    }
    Chamber quick;
    quick.room->cancelInvoke("InfectionTick");
    // Set before the tick, since the end decides about the blur when it starts; without this
    // setting the blur would go to kEndBlur.
    quick.settings->high_fps = true;
    quick.room->infection = 91.25f;
    quick.room->InfectionTick();
    EXPECT_FLOAT_EQ(quick.blur->blurAmount, 0) << "the high frame rate leaves the blur alone";
}

TEST(InfectionRoom, TheOverlayPulsesWithTheInfectionHeldAtFullAndClearsAfterACure) {
    Chamber s;
    EXPECT_FLOAT_EQ(s.overlay->color.a, 0);
    s.room->infection = 100;
    s.world.runFrames(1);
    // Read after the frame, so that it is the same time from which the overlay was just coloured.
    const double t = s.world.time().time;
    // The factor swings between 0.5 and 1.5 with a period of four seconds, so an infection of 100
    // gives an alpha between 50 and 150 out of 255. At t = 2 the cosine is 0 and the result is 50;
    // at t = 4 it is 150.
    const float expected = std::trunc(100 * (0.5f + std::abs(std::cos(3.14159265f * static_cast<float>(t) / 4))));
    EXPECT_NEAR(s.overlay->color.a * 255, expected, 1.01f);
    // At the top of the pulse this gives 400 * 1.5 = 600, far above 255. Kept in a single byte it
    // would wrap to 88 and the overlay would turn faint, where it has to stay full.
    s.room->infection = 400;
    s.world.runFrames(1);
    EXPECT_FLOAT_EQ(s.overlay->color.a, 1) << "no wrap past full";
    s.room->infection = 0;
    s.world.runFrames(1);
    EXPECT_FLOAT_EQ(s.overlay->color.a, 0) << "cured, it clears";
}

}  // namespace
}  // namespace creaturetest
