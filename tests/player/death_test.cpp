// The death check: once a life, the death screen later, the hardest
// difficulty's loss of this game's save; the kill volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/data_folder.hpp"
#include "frontend/play/gm.hpp"
#include "player/anim_test.hpp"
#include "player/health.hpp"
#include "player/kill_trigger.hpp"
#include "player/motion_blur.hpp"
#include "player_scene.hpp"
#include "testkit/items/fake_items.hpp"
#include "testkit/player/fake_player.hpp"
#include "testkit/save/fake_save.hpp"

using playertest::PlayerScene;
using playertest::stepTo;

namespace {

struct DeathScene : PlayerScene {
    // The base class builds the world first, so the screen can be created in it here.
    DeathScene() : screen(world.createObject("DieScreen").addComponent<testkit::FakeDieScreen>()) {}
    player::Health& health() const { return part<player::Health>(); }
    testkit::FakeDieScreen& screen;
};

// A data folder of the test's own, with the saves folder's files given.
class SavesFolder {
public:
    // The process id in the folder's name keeps test programs running side by side apart, and
    // leftovers under the same name are removed first. The old data folder is remembered before
    // the new one is set, so the destructor can put it back.
    explicit SavesFolder(std::initializer_list<const char*> files)
        : previous_(engine::DataFolder::path()),
          root_(std::filesystem::temp_directory_path() / ("facility-death-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "saves");
        for (const char* name : files) std::ofstream(root_ / "saves" / name) << "save";
        engine::DataFolder::set(root_);
    }
    ~SavesFolder() {
        engine::DataFolder::set(previous_);
        std::filesystem::remove_all(root_);
    }
    std::vector<std::string> left() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root_ / "saves")) names.push_back(e.path().filename().string());
        // A directory is listed in no fixed order. Sorting goes by character code, capitals first,
        // so Run.sav comes before other.sav and run.sav.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path previous_, root_;
};

}  // namespace

TEST(Death, ComesOnceALifeAndTheScreenShowsItsTextFourSecondsLater) {
    DeathScene s;
    player::Health& h = s.health();
    // Blows add up: 99.99 leaves the player just alive, and the 5 that follow kill.
    h.ChangeHealth(99.99f, "Almost.");
    EXPECT_FALSE(h.dead());
    EXPECT_EQ(h.deathMSG, "Almost.");  // kept although the player lives
    const double at = s.world.time().time;
    h.ChangeHealth(5, "Shot.");
    EXPECT_TRUE(h.dead());
    EXPECT_TRUE(s.part<player::AnimTest>().death);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_FLOAT_EQ(s.part<player::MotionBlur>().blurAmount, 0.92f);
    // A second blow in the same life changes nothing: no new text, no second screen.
    h.ChangeHealth(500, "Shot again.");
    EXPECT_EQ(h.deathMSG, "Shot.");
    stepTo(s.world, at + 3.95);
    EXPECT_TRUE(s.screen.shown.empty());
    stepTo(s.world, at + 4.05);
    ASSERT_EQ(s.screen.shown.size(), 1u);
    EXPECT_EQ(s.screen.shown[0].text, "Shot.");
    // Long enough for a second screen to appear, had the second blow started another wait of four
    // seconds.
    s.world.runFor(8);
    EXPECT_EQ(s.screen.shown.size(), 1u);
}

TEST(Death, BleedingToDeathShowsNoTextAndALoadInTimeShowsNoScreen) {
    struct Case {
        bool loadedInTime;
        std::size_t screens;
    };
    for (Case c : {Case{false, 1}, Case{true, 0}}) {
        DeathScene s;
        player::Health& h = s.health();
        h.ChangeHealth(20, "The first blow.");
        // Just short of the deadly 100, so that the next tick's bleeding, not a blow, ends the
        // life. The first blow's text is still stored at this point and must give way to an empty
        // one.
        h.Bloodloss = 99.95f;
        h.Injuries = 1;
        s.world.runFor(0.6);  // a tick bleeds the player to death
        ASSERT_TRUE(h.dead());
        EXPECT_EQ(h.deathMSG, "");
        // The death screen is still waiting here. Blood loss back at 30 before the wait ends means
        // that no screen comes and the player no longer counts as dead.
        if (c.loadedInTime) h.Bloodloss = 30;  // what a load writes back
        s.world.runFor(4);
        EXPECT_EQ(s.screen.shown.size(), c.screens) << c.loadedInTime;
        if (!c.loadedInTime) continue;
        // The loaded life may end again.
        EXPECT_FALSE(h.dead());
        h.ChangeHealth(100, "Again.");
        EXPECT_TRUE(h.dead());
    }
}

TEST(Death, GodModeKeepsThePlayerAliveAndTheTextUnchanged) {
    DeathScene s;
    player::Health& h = s.health();
    h.godmode = true;
    h.deathMSG = "kept";
    h.Bloodloss = 150;
    // The check and the tick are called directly, so both ways to die are tried at a blood loss of
    // 150 without waiting for a frame.
    h.CheckHealth("new");
    h.HealthTick();
    EXPECT_FALSE(h.dead());
    EXPECT_EQ(h.deathMSG, "kept");
    EXPECT_TRUE(s.body().enabled());
}

TEST(Death, OnTheHardestDifficultyOnlyTheSaveThisGameWroteIsLost) {
    struct Case {
        const char* difficulty;
        bool wrote;
        const char* saveName;
        std::vector<std::string> left;
    };
    const std::vector<std::string> all{"Run.sav", "other.sav", "run.sav", "run.sav.bak"};
    // The save name works with or without its .sav ending, and both mean run.sav alone: the name
    // in other capitals and the .bak copy stay. "../saves/run" would lead to the same run.sav if
    // simply joined to the folder, so finding all files left shows that a name with a path in it
    // deletes nothing.
    for (const Case& c : {Case{"hard", true, "run", {"Run.sav", "other.sav", "run.sav.bak"}},
                          Case{"hard", true, "run.sav", {"Run.sav", "other.sav", "run.sav.bak"}},
                          Case{"hard", false, "run", all}, Case{"normal", true, "run", all},
                          Case{"hard", true, "../saves/run", all}}) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + c.saveName);
        // Declared before the scene, the folder is in place when the scene is built and outlives
        // it, so the old data folder comes back only after the world is gone.
        SavesFolder folder({"run.sav", "Run.sav", "other.sav", "run.sav.bak"});
        DeathScene s;
        auto& gm = s.world.createObject("GM").addComponent<frontend::GM>();
        gm.hard = std::string(c.difficulty) == "hard";
        gm.normal = !gm.hard;
        auto& save = s.world.createObject("SaveLoad").addComponent<testkit::FakeSave>();
        save.saveName = c.saveName;
        save.wrote = c.wrote;
        s.health().ChangeHealth(100, "Gone.");
        // No frame is stepped after the blow: the save is lost at the moment of death, not when
        // the screen appears.
        EXPECT_EQ(folder.left(), c.left);
    }
}

TEST(Death, AKillVolumeKillsThePlayerWithItsTextAndLeavesNoBlood) {
    struct Case {
        bool player;
        bool godmode;
        bool dies;
    };
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        DeathScene s;
        // The vest is worn in each case, so the first one also shows that it does not save the
        // player from the volume.
        s.world.createObject("ItemsStatus").addComponent<testkit::FakeItemsStatus>().wearingVest = 3;
        s.health().godmode = c.godmode;
        // The volume tells the player by the tag; without it the same body walks in unharmed.
        if (!c.player) s.player->setTag("Untagged");
        auto& volume = s.box("Pit", {0, 1, 3}, {2, 2, 2});
        // As a trigger the box lets the player walk in. Its near face is at z = 2, which a walk at
        // 3 reaches in about 0.7 s of the 1.5 s given.
        volume.getComponent<engine::BoxCollider>()->setIsTrigger(true);
        volume.addComponent<player::KillTrigger>().message = "You fell.";
        s.input->pressKey(engine::KeyCode::W);
        s.world.runFor(1.5);
        EXPECT_EQ(s.health().dead(), c.dies) << c.player << c.godmode;
        if (!c.dies) continue;
        EXPECT_EQ(s.health().deathMSG, "You fell.");
        EXPECT_TRUE(s.health().noBloodDrop);
    }
}

TEST(PocketDimension, WithoutItsRoomThePlayerWakesWhereCaughtAndIsToldSo) {
    PlayerScene s;
    engine::LogCapture log;
    auto& h = s.part<player::Health>();
    h.godmode = true;  // no shield against the creature
    const engine::Vec3 caught = s.position();
    h.TeleportToPD();
    // Being caught borrows the death tilt and switches the body off, but it is no death: the blur
    // is 0.8 instead of 0.92, and dead() is still false at the end.
    EXPECT_TRUE(s.part<player::AnimTest>().death);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_FLOAT_EQ(s.part<player::MotionBlur>().blurAmount, 0.8f);
    // Long enough for the whole sequence to finish. With no room2pd in the scene, it ends by
    // logging the lack and giving the player back body and view at the place of capture.
    s.world.runFor(11);
    EXPECT_TRUE(s.body().enabled());
    EXPECT_FALSE(s.part<player::AnimTest>().death);
    EXPECT_LT(engine::distance(s.position(), caught), 0.1f);
    EXPECT_TRUE(log.contains("no room room2pd"));
    EXPECT_FALSE(h.dead());
}
