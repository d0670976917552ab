// The scenes the game's code loads by name are all there in the game a player
// starts, and the start-up scene picks its content set from the stored choice.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/lookup/load_files.hpp"
#include "content/mods/mod_loader.hpp"
#include "content/screens/slide_gui.hpp"
#include "engine/ui/button.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "facility_run.hpp"

namespace {

using frontendtest::FacilityRun;

// The generation scene needs the menu's choice; the played-scene tests reach it from the menu.
TEST(StartScenes, EverySceneTheGameLoadsByNameBuilds) {
    for (const char* name : {"GameStart", "OriginalGame", "ModGame", "RoomsLoad", "RoomsLoadMod", "MainMenu"}) {
        SCOPED_TRACE(name);
        FacilityRun game;
        ASSERT_TRUE(game.world.hasScene(name));
        engine::LogCapture log;
        game.world.loadSceneNow(name);
        EXPECT_EQ(game.world.sceneName(), name);
        EXPECT_EQ(log.lines(engine::LogLevel::Error), std::vector<std::string>{});
    }
}

TEST(StartScenes, TheStartUpSceneTakesTheStoredContentSet) {
    struct Case {
        std::optional<std::string> stored;
        const char* scene;  // where the start-up has gone a frame later
        bool original;      // the content owner's set
    };
    // With no content set chosen yet the first chooser asks, before any content owner is made.
    const Case cases[] = {{std::nullopt, "FirstGameStart", true}, {"original", "OriginalGame", true}, {"Night Shift", "ModGame", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        if (c.stored) {
            engine::Settings::global().setString("mod", *c.stored);
        } else {
            engine::Settings::global().remove("mod");
        }
        FacilityRun game;
        game.world.loadSceneNow("GameStart");
        game.world.step(engine::World::kHeadlessStep);
        EXPECT_EQ(game.world.sceneName(), c.scene);
        auto* owner = game.world.findObjectOfType<content::LoadFiles>();
        if (!c.stored) {
            EXPECT_EQ(owner, nullptr);
            continue;
        }
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->original, c.original);
        EXPECT_EQ(owner->gameObject().getComponent<content::ModLoader>() != nullptr, !c.original);
    }
    engine::Settings::global().remove("mod");
}

TEST(StartScenes, TheModStartSceneHasItsBarsAndAHiddenWayBack) {
    FacilityRun game;
    game.world.loadSceneNow("ModGame");
    auto* owner = game.world.findObjectOfType<content::LoadFiles>();
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->Slid && owner->Slid->Slid);
    EXPECT_TRUE(owner->Slid2 && owner->Slid2->Slid);
    auto* loader = owner->gameObject().getComponent<content::ModLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->backControl);
    EXPECT_FALSE(loader->backControl->activeSelf());
    EXPECT_NE(loader->backControl->getComponent<engine::ui::Button>(), nullptr);
}

}  // namespace
