// The console's words on the items and the infection room, typed in a new game
// of the real facility as a player types them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/zev008.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/ui_system.hpp"
#include "facility_run.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_view.hpp"
#include "items/item_script.hpp"

namespace {

using engine::KeyCode;
using frontendtest::FacilityRun;

// Starts a new game with seed 42 and lets it run for a second, then types console lines through
// the keyboard and the UI. Each test builds its own, so items and infection don't carry over.
struct Played {
    FacilityRun game;
    engine::ui::UiSystem* ui = nullptr;

    Played() {
        ui = &game.world.addSystem<engine::ui::UiSystem>(game.world);
        game.startUp();
        // A constructor can't use the fatal assertions, so a failed start just returns; the tests
        // assert on the player or the room before they go on.
        if (!game.startNewGame("console", "42")) return;
        game.waitForTap();
        game.tap();
        game.world.runFor(1.0);
    }
    // What the line printed after its echo.
    std::vector<std::string> type(const std::string& line) {
        // F3 opens the console and the second press below closes it again, so the game runs on
        // normally between two typed lines. The view is looked up after the first press.
        press(KeyCode::F3);
        auto* view = game.world.findObjectOfType<frontend::ConsoleView>();
        // Returns a text instead of nothing, because an empty result is what a command that worked
        // silently gives.
        if (!view) return {"no console"};
        std::vector<std::string> printed;
        const auto id = view->interpreter().SubscribeLogChanged(
            [&](const std::vector<std::string>& lines) { printed.push_back(lines.back()); });
        // A refused line stays in the field for correcting; this one is typed afresh.
        if (view->inputField) view->inputField->setText("");
        ui->typeText(line);
        ui->submit();
        view->interpreter().UnsubscribeLogChanged(id);
        press(KeyCode::F3);
        // The first line told is the echo. The check guards against a submit that logged nothing,
        // where there would be no first element to erase.
        if (!printed.empty()) printed.erase(printed.begin());
        return printed;
    }
    // One step with the key down and one with it up, so the next press of the same key counts as a
    // new one.
    void press(KeyCode key) {
        game.input->pressKey(key);
        game.world.step(engine::World::kHeadlessStep);
        game.input->releaseKey(key);
        game.world.step(engine::World::kHeadlessStep);
    }
};

TEST(ConsolePlay, ItemsAreListedSpawnedAtThePlayerAndFallAndRemitemsTakesEveryOneAway) {
    Played p;
    ASSERT_TRUE(p.game.player());
    const std::vector<std::string> listed = p.type("itemlist");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), "Available items:");
    EXPECT_NE(std::find(listed.begin(), listed.end(), "key1"), listed.end());

    EXPECT_EQ(p.type("spawnitem Gun"), std::vector<std::string>{"Item not found. Use command 'itemlist'."});
    // The facility may hold items already, so the spawned one is found by comparing the items
    // before and after. The name is typed in capitals, yet the prefab must be "key1".
    const std::vector<items::ItemScript*> before = p.game.world.findObjectsOfType<items::ItemScript>();
    const std::vector<std::string> spawned = p.type("spawnitem KEY1");
    ASSERT_EQ(spawned.size(), 1u);
    // Only the end of the message is checked, as the name the item is shown under may differ from
    // the one typed.
    EXPECT_NE(spawned.front().find(" spawned."), std::string::npos) << spawned.front();
    items::ItemScript* made = nullptr;
    for (items::ItemScript* item : p.game.world.findObjectsOfType<items::ItemScript>())
        if (std::find(before.begin(), before.end(), item) == before.end()) made = item;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->prefab, "key1");
    const float startHeight = made->transform().position().y;
    // After a second the item must be more than 0.3 lower: one that starts at 1.5 has to be below
    // 1.2.
    p.game.world.runFor(1.0);
    EXPECT_LT(made->transform().position().y, startHeight - 0.3f) << "it falls from the player's place to the floor";

    EXPECT_TRUE(p.type("remitems").empty());
    // Gives the removal the end of a frame to take effect. The check then covers the items that
    // were there before as well as the spawned one.
    p.game.world.runFrames(1);
    EXPECT_TRUE(p.game.world.findObjectsOfType<items::ItemScript>().empty());
}

TEST(ConsolePlay, InfectSetsTheInfectionRoomsCountOnThePlayer) {
    Played p;
    // Includes inactive objects, since the room is asleep at this point. The pointer stays in use
    // after the teleport has woken it.
    auto* room = p.game.world.findObjectOfType<creatures::ZEV008>(true);
    ASSERT_TRUE(room) << "the facility of seed 42 has its infection room";
    // Far from the player the culling keeps the room asleep, and the command finds none awake.
    EXPECT_EQ(p.type("infect 40"), std::vector<std::string>{"ZEV-008 not found."});
    EXPECT_TRUE(p.type("teleport 008").empty());
    p.game.world.runFor(0.5);
    ASSERT_TRUE(room->gameObject().activeInHierarchy());
    EXPECT_TRUE(p.type("infect 40").empty());
    EXPECT_FLOAT_EQ(room->infection, 40);
    // The refused value must leave the 40 of the earlier command in place, not clamp it to 0.
    EXPECT_EQ(p.type("infect -3"), std::vector<std::string>{"The infection can't be below 0."});
    EXPECT_FLOAT_EQ(room->infection, 40);
}

}  // namespace
