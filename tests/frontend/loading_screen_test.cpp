#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/providers.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/physics/character_controller.hpp"
#include "frontend/play/gm.hpp"
#include "creatures/api/creature_services.hpp"
#include "save/api/save_services.hpp"
#include "loading_scene.hpp"
#include "player/blink.hpp"
#include "player/first_person_controller.hpp"
#include "creatures/zev173_spawner.hpp"
#include "engine/audio/audio_source.hpp"
#include "world/alarm/start_breach_alarm2.hpp"
#include "world/alarm/start_breach_sounds.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"
#include "player/api/player_services.hpp"
#include "world/triggers/ambience_room.hpp"
#include "testkit/player/fake_player.hpp"
#include "testkit/save/fake_save.hpp"

using frontendtest::LoadingScene;

namespace {

using testkit::FakeBlink;
using testkit::FakeSave;

// The status text of the last stage. The new game must end on it, and a loaded level must not show
// it at all.
constexpr const char* kClick = "Click on the screen to continue";

// Keeps the captured lines that begin with the stage prefix, in log order, so unrelated log output
// cannot upset a comparison.
std::vector<std::string> stageLines(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines())
        if (line.rfind("Loading: ", 0) == 0) out.push_back(line);
    return out;
}

// Notes what the hub counted when it was asked to place the player.
struct CountingSpawner : engine::Component, creatures::ZEV173SpawnerService {
    // Stays at -1 until Spawn() runs, so a spawner that was not asked can be told from one that
    // saw a count of 0.
    int roomsCountSeen = -1;
    // The two flags put the exception on either side of next(): before it the screen has not been
    // told to go on, after it the screen has already moved on when the error arrives.
    bool throwAfterNext = false;
    bool throwBefore = false;
    void Spawn() override {
        auto* screen = world().findObjectOfType<frontend::ZEVLoading>();
        // Read before next() hands control back to the screen, so the value is the count at the
        // moment of placing. The hub is dereferenced unchecked and must be in the scene.
        roomsCountSeen = world().findObjectOfType<world::RoomTemplates>()->roomsCount;
        if (throwBefore) throw std::runtime_error("spawner broke");
        // Set before next(), so the screen finds the flag up when it goes on.
        screen->PlayerAndNpcsSpawned = true;
        screen->next();
        if (throwAfterNext) throw std::runtime_error("spawner broke late");
    }
};

// Replaces the player's spawner by a stand-in.
CountingSpawner& replaceSpawner(LoadingScene& s) {
    // The search is by service interface, so componentOf is needed to get the component that can
    // be destroyed. Call this after load(), because the result of the search is used without a
    // null check.
    s.world.destroy(*engine::componentOf(s.world.findObjectOfType<creatures::ZEV173SpawnerService>()));
    return s.world.createObject("Spawner").addComponent<CountingSpawner>();
}

}  // namespace

TEST(LoadingScreen, NewGameShowsEveryStageInOrderAndWaitsForTheTap) {
    LoadingScene s;
    auto& record = s.record();
    record.mapSeed = 42;
    record.saveName = "run";
    record.normal = true;
    // Starts before load() so that stage lines written while the scene opens would be caught too.
    engine::LogCapture log;
    s.load();
    EXPECT_EQ(s.status(), "Generating Map 0%: Spawning Rooms");

    // 3.2 seconds covers the whole run of stages, and the tap is withheld, so the click text stays
    // as the last entry.
    std::vector<std::string> seen = s.statusesFor(3.2);
    const std::vector<std::string> expected{"Generating Map 0%: Spawning Rooms", "Generating Map 25%: Spawning NPC's",
                                            "Generating Map 50%: Generating Navigation Mesh",
                                            "Generating Map 75%: Spawning Doors", kClick};
    EXPECT_EQ(seen, expected);
    // Four log lines stand against five status texts: the 0% status has no line of its own, and
    // the 100% line goes with the click text.
    EXPECT_EQ(stageLines(log), (std::vector<std::string>{"Loading: 25%", "Loading: 50%", "Loading: 75%", "Loading: 100%"}));
    EXPECT_TRUE(s.screen().WaitForPlayer);
    EXPECT_FALSE(s.errorShown());
    EXPECT_FALSE(s.screen().ZEVObjects[frontend::ZEVLoading::kPanel]->activeSelf());
    EXPECT_TRUE(s.world.findObjectOfType<frontend::GM>()->normal);
    EXPECT_TRUE(s.world.findObjectOfType<engine::NavMeshSurface>()->hasData());

    // The player stands at the marker, held still until the tap.
    engine::GameObject* player = s.world.findWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_LT(engine::distance(player->transform().position(), {1, 1, 2}), 1e-4f);
    EXPECT_FALSE(player->getComponent<engine::CharacterController>()->enabled());
    EXPECT_FALSE(player->getComponent<player::FirstPersonController>()->enabled());
}

TEST(LoadingScreen, ReachesTheTapAboutTwoAndAHalfSecondsAfterItOpens) {
    LoadingScene s;
    s.record().mapSeed = 7;
    s.load();
    // The two runs bracket the moment: not yet waiting at 2.4 seconds, waiting at 2.6. A change to
    // the stage delays shows up here first.
    s.world.runFor(2.4);
    EXPECT_FALSE(s.screen().WaitForPlayer);
    s.world.runFor(0.2);
    EXPECT_TRUE(s.screen().WaitForPlayer);
}

TEST(LoadingScreen, SeedComesFromTheRecordOrIsDrawnForBothHubAndGenerator) {
    struct Case {
        int typed;
        bool drawn;
    };
    // A typed seed above zero is used as it is, down to 1. Zero and negative numbers count as no
    // seed, so one is drawn.
    for (Case c : {Case{42, false}, Case{1, false}, Case{0, true}, Case{-5, true}}) {
        LoadingScene s;
        s.record().mapSeed = c.typed;
        s.load();
        const int hubSeed = s.world.findObjectOfType<world::RoomTemplates>()->GeneratorSeed;
        // Checked for typed and drawn seeds alike: if the generator drew its own number, the hub
        // would report a seed that does not rebuild the map.
        EXPECT_EQ(s.world.findObjectOfType<mapgen::MapGenerator>()->randomSeed, hubSeed) << c.typed;
        if (c.drawn) {
            // A drawn seed lies in a half-open range: 1111111 can occur, 9999999 cannot.
            EXPECT_GE(hubSeed, 1111111) << c.typed;
            EXPECT_LT(hubSeed, 9999999) << c.typed;
        } else {
            EXPECT_EQ(hubSeed, c.typed);
        }
    }
}

TEST(LoadingScreen, CountsTheRoomTriggersBeforeThePlayerIsPlaced) {
    LoadingScene s;
    s.record().mapSeed = 3;
    s.load();
    // Added after load() but before the placing stage, so the count has to be taken during the
    // stages and not when the scene opens.
    for (int i = 0; i < 3; ++i) s.world.createObject("Trigger").addComponent<world::AmbienceRoom>();
    CountingSpawner& spawner = replaceSpawner(s);
    s.world.runFor(1.2);
    EXPECT_EQ(spawner.roomsCountSeen, 3);
    // The same total afterwards shows that the triggers are not counted a second time, which would
    // give 6.
    EXPECT_EQ(s.world.findObjectOfType<world::RoomTemplates>()->roomsCount, 3);
}

TEST(LoadingScreen, OnlyAFreshTouchOrPressAtTheLastStageStartsPlay) {
    enum class Input { None, TouchBeforeLastStage, RestingFinger, NewTouch, KeyPress, Click };
    struct Case {
        Input input;
        bool starts;
    };
    for (Case c : {Case{Input::None, false}, Case{Input::TouchBeforeLastStage, false}, Case{Input::RestingFinger, false},
                   Case{Input::NewTouch, true}, Case{Input::KeyPress, true}, Case{Input::Click, true}}) {
        LoadingScene s;
        s.record().mapSeed = 11;
        s.load();
        // One second in, the stages are still running, so input given here comes too early to
        // count.
        s.world.runFor(1.0);
        if (c.input == Input::TouchBeforeLastStage) {
            s.input->beginTouch(1, {100, 100});
            s.world.runFrames(1);
            s.input->endTouch(1, {100, 100});
        }
        // This finger is not lifted: it is still down when the last stage opens, yet it must not
        // start play, because only a touch that begins then counts.
        if (c.input == Input::RestingFinger) s.input->beginTouch(1, {100, 100});
        // Brings the total to about 3.2 seconds, past the point where the screen starts to wait.
        s.world.runFor(2.2);
        ASSERT_TRUE(s.screen().WaitForPlayer);
        if (c.input == Input::NewTouch) s.input->beginTouch(2, {200, 200});
        if (c.input == Input::KeyPress) s.input->pressKey(engine::KeyCode::Return);
        if (c.input == Input::Click) s.input->pressMouseButton(0);
        s.world.runFrames(3);
        // Play has started once the screen has switched itself off, hence the negation.
        EXPECT_EQ(!s.screen().gameObject().activeSelf(), c.starts) << static_cast<int>(c.input);
    }
}

// What the loading screen asks of the blink meter, in place of the meter on the play screen.
FakeBlink& standInBlink(engine::World& w) {
    if (auto* real = w.findObjectOfType<player::Blink>()) w.destroy(*real);
    return w.createObject("Blink").addComponent<FakeBlink>();
}

TEST(LoadingScreen, TheTapStartsTheOutbreakAndGivesThePlayerControl) {
    LoadingScene s;
    auto& record = s.record();
    record.mapSeed = 5;
    s.load();
    // Has to follow load(), which brings the real meter, and precede the tap, which asks for the
    // blackout.
    auto& blink = standInBlink(s.world);
    s.world.runFor(2.8);
    ASSERT_TRUE(s.screen().WaitForPlayer);
    auto* hub = s.world.findObjectOfType<world::RoomTemplates>();
    // The play controls stay hidden while the screen waits, so the tap cannot also land on them.
    EXPECT_FALSE(hub->input->activeSelf());

    s.input->beginTouch(1, {300, 300});
    s.world.runFrames(2);
    EXPECT_FALSE(s.screen().gameObject().activeSelf());
    EXPECT_EQ(s.status(), "");
    EXPECT_FALSE(s.screen().ready);
    EXPECT_TRUE(hub->input->activeSelf());
    // The search includes inactive objects, so the record must be gone and not merely hidden,
    // although it was marked to outlive scene changes.
    EXPECT_EQ(s.world.findObjectOfType<frontend::MainMenuPreferences>(true), nullptr);
    engine::GameObject* player = s.world.findWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->getComponent<engine::CharacterController>()->enabled());
    EXPECT_TRUE(player->getComponent<player::FirstPersonController>()->enabled());
    EXPECT_TRUE(player->getComponent<world::Enable_Disable>()->enabled());
    EXPECT_TRUE(s.world.find("StartBreachSounds")->getComponent<world::StartBreachSounds>()->enabled());
    // The outbreak alarm starts its voice chain.
    EXPECT_TRUE(s.world.findComponentWithTag<world::StartBreachAlarm2>("start")->isInvoking("PlayNextAlarmClip"));
    // Comparing the whole list also proves there was one blackout and no more, 0.2 long.
    EXPECT_EQ(blink.blackouts, std::vector<float>{0.2f});
}

TEST(LoadingScreen, TheIntroShowsTheHiddenPlayerInsteadOfStartingTheOutbreak) {
    LoadingScene s;
    auto& record = s.record();
    record.mapSeed = 5;
    record.intro = true;
    s.load();
    auto& introSpot = s.world.createObject("IntroSpawn");
    introSpot.transform().setPosition({-2, 1, -2});
    s.world.findObjectOfType<creatures::ZEV173Spawner>()->introSpawnPoint = &introSpot;
    auto& introObject = s.world.createObject("Intro");
    introObject.setActive(false);
    s.screen().intro = &introObject;
    auto& blink = standInBlink(s.world);
    s.world.runFor(2.8);
    ASSERT_TRUE(s.screen().WaitForPlayer);
    ASSERT_TRUE(s.screen().player);
    // In the intro the player exists but is inactive until the tap, so the test reaches it through
    // the screen's own reference and not by a tag search.
    EXPECT_FALSE(s.screen().player->activeSelf());
    EXPECT_TRUE(s.world.findObjectOfType<world::RoomTemplates>()->intro);

    s.input->pressKey(engine::KeyCode::Space);
    s.world.runFrames(2);
    EXPECT_TRUE(s.screen().player->activeSelf());
    EXPECT_TRUE(introObject.activeSelf());
    EXPECT_FALSE(s.screen().Generator->activeSelf());
    const engine::Vec3 at = s.screen().player->transform().position();
    // Height is left out of the comparison, so only the place on the floor counts, not how the
    // body settles in the frames since the tap.
    EXPECT_LT(engine::distance({at.x, 0, at.z}, {-2, 0, -2}), 1e-4f);
    EXPECT_FLOAT_EQ(s.screen().player->getComponentInChildren<engine::Camera>()->farClipPlane, 120.0f);
    // From here on the checks mirror the outbreak test: no blackout, no breach sounds and no alarm
    // chain.
    EXPECT_TRUE(blink.blackouts.empty());
    EXPECT_FALSE(s.world.find("StartBreachSounds")->getComponent<world::StartBreachSounds>()->enabled());
    EXPECT_FALSE(s.world.findComponentWithTag<world::StartBreachAlarm2>("start")->isInvoking("PlayNextAlarmClip"));
}

TEST(LoadingScreen, AFailedStageSaysSoAndOffersTheWayBackInsteadOfHanging) {
    enum class Fault { MapGeneration, NoPlayerMarker, SpawnerThrows, SpawnerThrowsAfterGoingOn, NoSpawner, NoNavigationSurface, NothingToNavigate, NoDoorSpawner };
    struct Case {
        Fault fault;
        const char* lastStage;  // the stage line the log ends with; empty for none
    };
    // Each fault is paired with the last progress line it may leave. Losing the navigation surface
    // still ends at 25%, while losing the door spawner ends at 50%, so the 50% line depends on a
    // finished navigation build.
    for (Case c : {Case{Fault::MapGeneration, ""}, Case{Fault::NoPlayerMarker, "Loading: 25%"},
                   Case{Fault::SpawnerThrows, "Loading: 25%"},
                   Case{Fault::SpawnerThrowsAfterGoingOn, "Loading: 25%"}, Case{Fault::NoSpawner, "Loading: 25%"},
                   Case{Fault::NoNavigationSurface, "Loading: 25%"}, Case{Fault::NothingToNavigate, "Loading: 25%"},
                   Case{Fault::NoDoorSpawner, "Loading: 50%"}}) {
        const int fault = static_cast<int>(c.fault);
        LoadingScene s;
        s.record().mapSeed = 42;
        engine::LogCapture log;
        s.load();
        auto& w = s.world;
        // Each fault is made after loading and before time runs, so the scene opens normally and
        // fails in the stage that needs the missing part.
        switch (c.fault) {
            case Fault::MapGeneration: w.findObjectOfType<mapgen::MapGenerator>()->roomTemplate = nullptr; break;
            case Fault::NoPlayerMarker: w.destroy(*w.findWithTag("playerspawn")); break;
            case Fault::SpawnerThrows: replaceSpawner(s).throwBefore = true; break;
            // Here the screen has already been told to go on when the exception comes. The late
            // error must still stop the load, so the log ends at 25% as with an early one.
            case Fault::SpawnerThrowsAfterGoingOn: replaceSpawner(s).throwAfterNext = true; break;
            case Fault::NoSpawner: w.destroy(*engine::componentOf(w.findObjectOfType<creatures::ZEV173SpawnerService>())); break;
            case Fault::NoNavigationSurface: w.destroy(*w.findObjectOfType<engine::NavMeshSurface>()); break;
            case Fault::NothingToNavigate: w.destroy(*w.find("TestFloor")); break;
            case Fault::NoDoorSpawner: w.destroy(*s.screen().gameObject().getComponent<mapgen::DoorSpawner>()); break;
        }
        // Well beyond the 2.6 seconds a good load needs, so a stage that hangs would still show
        // its progress text here.
        s.world.runFor(4.0);
        EXPECT_EQ(s.status(), "Error while generating map with seed: 42") << fault;
        EXPECT_TRUE(s.errorShown()) << fault;
        EXPECT_FALSE(s.screen().WaitForPlayer) << fault;
        const auto lines = stageLines(log);
        EXPECT_EQ(lines.empty() ? "" : lines.back(), std::string(c.lastStage)) << fault;

        s.screen().BackToMenu();
        // The menu scene is looked for one frame after the request, which gives the change of
        // scene a frame to happen.
        s.world.runFrames(1);
        EXPECT_EQ(s.world.sceneName(), "MainMenu") << fault;
    }
}

TEST(LoadingScreen, WithoutARecordAtTheSceneStartItSaysSo) {
    LoadingScene s;
    s.load();
    s.world.runFor(3.0);
    EXPECT_EQ(s.status(), "No game was chosen in the main menu");
    EXPECT_TRUE(s.errorShown());
    EXPECT_EQ(s.world.findWithTag("Player"), nullptr);
}

TEST(LoadingScreen, ShownAgainDuringPlayItWaitsForTheSaveWithoutAnError) {
    LoadingScene s;
    s.record().mapSeed = 9;
    s.load();
    s.world.runFor(2.8);
    s.input->pressKey(engine::KeyCode::Space);
    s.world.runFrames(2);
    ASSERT_FALSE(s.screen().gameObject().activeSelf());
    // Kept so that the second showing can be seen to leave the running game's seed alone.
    const int seed = s.world.findObjectOfType<world::RoomTemplates>()->GeneratorSeed;

    // The record went away when play began, so this showing finds none. Unlike at the scene start,
    // that must not be reported as an error.
    s.screen().gameObject().setActive(true);
    s.world.runFor(3.0);
    EXPECT_FALSE(s.errorShown());
    EXPECT_EQ(s.world.findObjectOfType<world::RoomTemplates>()->GeneratorSeed, seed);
    // Nothing calls Load() here, so the screen has to stay up and keep waiting.
    EXPECT_TRUE(s.screen().gameObject().activeSelf());
}

TEST(LoadingScreen, ALoadThatFindsNoSaveSaysSo) {
    // Two ways to find nothing: no save code in the world at all, and save code that is asked but
    // has no such save. Both must end in the same message.
    for (bool withSaveCode : {false, true}) {
        LoadingScene s;
        auto& record = s.record();
        record.loadSave = "missing";
        s.load();
        FakeSave* save = withSaveCode ? &s.world.createObject("Save").addComponent<FakeSave>() : nullptr;
        EXPECT_EQ(s.status(), "Loading save: missing");
        s.world.runFor(1.0);
        EXPECT_EQ(s.status(), "Couldn't load save: missing") << withSaveCode;
        EXPECT_TRUE(s.errorShown());
        if (save) {
            // One entry means the save was asked for once, by the name in the record.
            EXPECT_EQ(save->asked, std::vector<std::string>{"missing"});
        }
    }
}

TEST(LoadingScreen, ALoadedLevelGetsItsNavigationAndEndsWithoutTheTap) {
    LoadingScene s;
    auto& record = s.record();
    record.loadSave = "slot";
    // Set to a different name to show that loadSave decides which save is asked for.
    record.saveName = "ignored";
    s.load();
    auto& save = s.world.createObject("Save").addComponent<FakeSave>();
    save.exists = true;
    engine::LogCapture log;
    s.world.runFor(1.0);
    ASSERT_EQ(save.asked, std::vector<std::string>{"slot"});
    auto* surface = s.world.findObjectOfType<engine::NavMeshSurface>();
    // The surface stays empty until Load() is called, since the level has to be rebuilt before it
    // can be walked on.
    EXPECT_FALSE(surface->hasData());

    // The save code's rebuild hands back.
    s.screen().Load();
    EXPECT_TRUE(s.screen().WaitForLoadNavMesh);
    // Stepping stops early once the screen hides, so the list holds just the texts shown before
    // that.
    std::vector<std::string> seen = s.statusesFor(2.0);
    EXPECT_FALSE(s.screen().gameObject().activeSelf());
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), kClick) == seen.end());
    EXPECT_TRUE(stageLines(log).empty());
    EXPECT_EQ(s.world.findObjectOfType<frontend::MainMenuPreferences>(true), nullptr);
}

// A shut door of the rebuilt level must not cut the walkable floor in two: the
// doors are out of the navigation build and back as they were after it.
TEST(LoadingScreen, TheNavigationIsBuiltThroughTheDoors) {
    LoadingScene s;
    s.record().loadSave = "slot";
    s.load();
    auto& save = s.world.createObject("Save").addComponent<FakeSave>();
    save.exists = true;
    s.world.runFor(1.0);
    // A door leaf across the whole floor.
    auto& door = s.world.createObject("Door");
    // The door script marks this object as a door, which is what takes its leaf out of the
    // navigation build.
    door.addComponent<devices::DoorScript>();
    auto& leaf = door.createChild("Leaf");
    leaf.transform().setPosition({0, 1, -4});
    auto& leafCollider = leaf.addComponent<engine::MeshCollider>();
    // The floor is 16 by 16 around the origin with its top at height 0. The leaf is 16 wide and
    // stands at z = -4, so it would cut off the strip from z = -8 to about -4 if it were built in.
    leafCollider.setSharedMesh(engine::makeBoxMesh({16, 2, 0.5f}));

    s.screen().Load();
    // Used only to step the world through the build; the texts are not needed.
    s.statusesFor(0.5);
    ASSERT_TRUE(s.world.findObjectOfType<engine::NavMeshSurface>()->hasData());
    // The leaf's collider must be switched on again after the build, or the door would no longer
    // block anything.
    EXPECT_TRUE(leafCollider.enabled());

    auto& walker = s.world.createObject("Walker");
    auto& agent = walker.addComponent<engine::NavMeshAgent>();
    agent.setSpeed(3);
    // Start and goal lie on opposite sides of the leaf, at z = -7 and z = 0. At speed 3 the 7
    // units take under 3 seconds, so 8 seconds leaves ample time.
    ASSERT_TRUE(agent.warp({0, 0, -7}));
    agent.setDestination({0, 0, 0});
    s.world.runFor(8.0);
    const engine::Vec3 at = walker.transform().position();
    EXPECT_LT(engine::distance(engine::Vec3{at.x, 0, at.z}, engine::Vec3{0, 0, 0}), 0.5f) << at.x << "," << at.z;
}

TEST(LoadingScreen, ASlideshowOnlyInstanceTouchesNothingElse) {
    LoadingScene s;
    auto& record = s.record();
    record.mapSeed = 42;
    auto& screen = s.world.createObject("Downloader");
    // Kept inactive while its fields are filled in, so that the screen first wakes with
    // ModDownloader already set.
    screen.setActive(false);
    auto& slides = screen.addComponent<frontend::ZEVLoading>();
    slides.ModDownloader = true;
    slides.ZEVData = {{"ZEV-1", {"one"}, nullptr, 1.0f, {}, {1, 1}, false}};
    auto& name = s.world.createObject("Name");
    auto& nameText = name.addComponent<engine::ui::Text>();
    auto& description = s.world.createObject("Description");
    auto& descriptionText = description.addComponent<engine::ui::Text>();
    auto& status = s.world.createObject("Status");
    auto& statusText = status.addComponent<engine::ui::Text>();
    // The position in this list is the widget's role: name at 1, description at 2, status at 5.
    // The null entries show that a slideshow can do without the other widgets.
    slides.ZEVObjects = {nullptr, &name, &description, nullptr, nullptr, &status};
    screen.setActive(true);
    EXPECT_EQ(nameText.text, "ZEV-1");
    EXPECT_EQ(descriptionText.text, "one");
    EXPECT_EQ(statusText.text, "");
    // A record is present in the world, but in this mode the screen must not take hold of it.
    EXPECT_FALSE(slides.mmp);
    screen.setActive(false);
    // Hiding the slideshow must leave the record in place, unlike the end of a real load, which
    // removes it.
    EXPECT_TRUE(s.world.findObjectOfType<frontend::MainMenuPreferences>(true));
}

TEST(PlayControls, AFingerOnTheStickWalksAndOneDraggedOverTheLookAreaTurns) {
    LoadingScene s;
    s.record().mapSeed = 5;
    s.load();
    s.world.runFor(2.8);
    s.input->pressKey(engine::KeyCode::Space);
    // Gives the player some frames under control before its starting place and direction are
    // noted.
    s.world.runFrames(30);
    engine::GameObject* player = s.world.findWithTag("Player");
    ASSERT_NE(player, nullptr);
    const engine::Vec3 start = player->transform().position();
    const engine::Vec3 forward = player->transform().forward();

    // The stick fills the lower left of the 1280 x 720 screen; push it fully up.
    const engine::Vec2 stick{0.14f * 1280, 0.24f * 720};
    s.input->beginTouch(1, stick);
    s.input->moveTouch(1, {stick.x, stick.y + 200});
    s.world.runFrames(25);
    s.input->endTouch(1, {stick.x, stick.y + 200});
    const engine::Vec3 moved = player->transform().position() - start;
    // Projecting the movement on the starting direction counts forward walking only; a sideways
    // slide would add nothing.
    EXPECT_GT(engine::dot(moved, forward), 1.0f);

    const float yaw = player->transform().eulerAngles().y;
    s.input->beginTouch(2, {1000, 400});
    // The frame between touch and move lets the finger be seen at x = 1000 first, so the step to
    // 1100 reads as a drag of 100 pixels.
    s.world.runFrames(1);
    s.input->moveTouch(2, {1100, 400});
    s.world.runFrames(2);
    s.input->endTouch(2, {1100, 400});
    // Only the size of the turn is checked, not its direction.
    EXPECT_GT(std::fabs(player->transform().eulerAngles().y - yaw), 5.0f);
}
