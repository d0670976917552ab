// A new game with the menu's "Play the intro" on, from the menu to the
// facility, over the built-in content.
#include <gtest/gtest.h>

#include "facility_run.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/toggle.hpp"
#include "frontend/play/wake_up.hpp"
#include "story/game_scene_parts.hpp"
#include "world/room_templates.hpp"

namespace {

using frontendtest::FacilityRun;

struct IntroRun : FacilityRun {
    std::vector<std::string> statuses;

    IntroRun() {
        startUp();
        if (auto* menu = world.findObjectOfType<frontend::GameStart>()) menu->intro->setIsOn(true);
        statuses = newGame("opening", "42");
    }
    world::RoomTemplates& hub() const { return *world.findObjectOfType<world::RoomTemplates>(true); }
    engine::Vec3 playerAt() const { return player()->transform().position(); }
};

TEST(OpeningRun, TheIntroLoadsAndThePlayerWakesUpInTheCell) {
    IntroRun game;
    ASSERT_EQ(game.contentError, "");
    ASSERT_FALSE(game.screen()->failed()) << game.status();
    ASSERT_TRUE(game.screen()->WaitForPlayer);
    game.tap();
    game.world.runFor(1.0);
    ASSERT_NE(game.player(), nullptr);
    EXPECT_TRUE(game.player()->activeInHierarchy());
    EXPECT_TRUE(game.hub().intro);
    EXPECT_FALSE(game.hub().Generator->activeSelf()) << "the facility waits while the opening plays";
    const engine::Vec3 cell = story::kIntroAt;
    EXPECT_LT(engine::distance(game.playerAt(), cell), 12.0f) << "the player wakes in the opening's cell";
    game.world.runFor(8.0);
    EXPECT_EQ(game.hub().showText->text, frontend::WakeUp::kFirstTask);
}

}  // namespace
