// Each of the console's commands on a small game scene: what it prints, what
// it changes, and that a refused command changes nothing.
#include <gtest/gtest.h>

#include "console_scene.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/renderers.hpp"

namespace {

using consoletest::ConsoleScene;
using consoletest::Lines;

// Each row gets a scene of its own, so what one command removes can't reach the next row.
// ConsoleScene::run drops the echo, which makes an empty list mean that the command printed
// nothing itself.
TEST(ConsoleCommand, EachCommandPrintsWhatItShould) {
    // The commands that print without touching the player, one row each.
    struct Row {
        const char* line;
        Lines printed;
    };
    const Row rows[] = {
        {"stopsound", {}},
        {"itemlist", {"Available items:", "key", "Radio"}},
        {"npclist", {"Available NPCs:", "guard"}},
        {"unlockachievements", {}},
        {"remdoors", {}},
        {"remth", {}},
        {"remrooms", {}},
    };
    for (const Row& r : rows) {
        ConsoleScene c;
        // Both lists are filled for all rows, though just the two list commands show them: a
        // heading first, then the entries in list order with their case kept.
        c.state->items_list = {"key", "Radio"};
        c.state->npc_list = {"guard"};
        EXPECT_EQ(c.run(r.line), r.printed) << r.line;
    }
}

// Checks three things for each refused line: the reason is the sole output, the player's injuries
// stay as they were, and the line is not kept in the history.
TEST(ConsoleCommand, RefusalsNameWhatIsMissingAndChangeNothing) {
    struct Row {
        const char* line;
        const char* reason;
    };
    // The bad numbers fail in different ways: no digits, a comma, a word that a lenient parser
    // would accept, and 1e99, which is too large for a float. By contrast -1 is a proper number
    // and fails on its range, so it has a message of its own.
    const Row rows[] = {
        {"teleport", "Type a room name after the command."},
        {"injure", "Type a number after the command."},
        {"injure abc", "'abc' is not a number."},
        {"injure 1,5", "'1,5' is not a number."},  // the same in every locale
        {"injure nan", "'nan' is not a number."},
        {"injure inf", "'inf' is not a number."},
        {"injure 1e99", "'1e99' is not a number."},
        {"injure -1", "Injuries can't be below 0."},
    };
    for (const Row& r : rows) {
        ConsoleScene c;
        // A start of 2 equals neither 0 nor a number typed in the rows, so a reset and a stray
        // write would both show.
        c.s.player.health->Injuries = 2;
        EXPECT_EQ(c.run(r.line), Lines{r.reason}) << r.line;
        EXPECT_EQ(c.s.player.health->Injuries, 2) << r.line;
        EXPECT_TRUE(c.console->history().empty()) << r.line;
    }
}

// One table serves both commands, as they share their rules: no argument flips the flag, a known
// first word sets it, and an unknown word does nothing.
TEST(ConsoleCommand, GodmodeAndInfinitestaminaSetByTheirFirstWordOrToggle) {
    struct Row {
        bool before;
        // Begins with a blank unless empty, because it is joined straight onto the command's name.
        const char* args;
        bool after;
        Lines printed;
    };
    // " on" with the flag already true stays true, which tells setting from toggling. " on off"
    // gives ON since the second word is ignored. " ON" and " True" match no known word, as the
    // case of an argument counts; they print nothing and leave the flag alone.
    const Row rows[] = {
        {false, "", true, {"ON."}},     {true, "", false, {"OFF."}},       {false, " 1", true, {"ON."}},
        {false, " true", true, {"ON."}}, {false, " on", true, {"ON."}},    {true, " 0", false, {"OFF."}},
        {true, " false", false, {"OFF."}}, {true, " off", false, {"OFF."}}, {false, " ON", false, {}},
        {false, " True", false, {}},    {false, " on off", true, {"ON."}}, {true, " on", true, {"ON."}},
    };
    for (const Row& r : rows) {
        ConsoleScene c;
        c.s.player.health->godmode = r.before;
        c.s.player.stamina->infinityStamina = r.before;
        Lines god, stamina;
        // Puts each command's own prefix before the row's word: "ON." becomes "GODMODE ON." and
        // "INFINITESTAMINA ON.". A row that prints nothing leaves both lists empty.
        for (const std::string& line : r.printed) {
            god.push_back("GODMODE " + line);
            stamina.push_back("INFINITESTAMINA " + line);
        }
        EXPECT_EQ(c.run(std::string("godmode") + r.args), god) << r.args;
        EXPECT_EQ(c.s.player.health->godmode, r.after) << r.args;
        // Typed in capitals on purpose: the case of a command's name doesn't count, unlike that of
        // its argument.
        EXPECT_EQ(c.run(std::string("INFINITESTAMINA") + r.args), stamina) << r.args;
        EXPECT_EQ(c.s.player.stamina->infinityStamina, r.after) << r.args;
    }
}

TEST(ConsoleCommand, HealKillAndInjureActOnThePlayersHealth) {
    ConsoleScene c;
    auto& health = *c.s.player.health;
    health.Injuries = 3;
    health.Bloodloss = 50;
    EXPECT_EQ(c.run("heal"), Lines{});
    EXPECT_EQ(health.Injuries, 0);
    EXPECT_EQ(health.Bloodloss, 0);

    EXPECT_EQ(c.run("injure 2.5"), Lines{});
    EXPECT_EQ(health.Injuries, 2.5f);

    // God mode would swallow the blow, so the kill clears it first, for good.
    health.godmode = true;
    EXPECT_EQ(c.run("kill"), Lines{});
    EXPECT_FALSE(health.godmode);
    // Stops the test here if no blow was recorded, since the next two lines read the first one.
    ASSERT_EQ(health.hits.size(), 1u);
    EXPECT_EQ(health.hits[0].first, 9999999.0f);
    EXPECT_EQ(health.hits[0].second, frontend::console::kKillText);
}

TEST(ConsoleCommand, WithoutThePlayersHealthTheHealthCommandsRefuse) {
    ConsoleScene c;
    c.s.world.destroy(*c.s.player.health);
    c.s.world.destroy(*c.s.player.stamina);
    // The step lets the destruction take effect, so that the commands no longer find the two
    // components.
    c.s.world.step(engine::World::kHeadlessStep);
    EXPECT_EQ(c.run("kill"), Lines{"The player's health not found."});
    EXPECT_EQ(c.run("godmode"), Lines{"The player's health not found."});
    // "on" is a valid word, so the refusal can come from nothing but the missing stamina.
    EXPECT_EQ(c.run("infinitestamina on"), Lines{"The player's stamina not found."});
}

TEST(ConsoleCommand, StopsoundStopsWhatPlays) {
    ConsoleScene c;
    auto& source = c.s.world.createObject("Speaker").addComponent<engine::AudioSource>();
    source.setClip(worldtest::clip("Hum", 10));
    source.play();
    // Without this check a source that never started would pass the last one too.
    ASSERT_TRUE(source.isPlaying());
    c.run("stopsound");
    EXPECT_FALSE(source.isPlaying());
}

TEST(ConsoleCommand, UnlockachievementsGrantsEveryIdTheRegistryNames) {
    ConsoleScene c;
    auto& achievements = c.s.world.createObject("Achievements").addComponent<testkit::FakeAchievements>();
    // The empty id sits between two good ones to show that it is passed over without ending the
    // round: three ids lead to two grants, in the same order.
    achievements.ids = {"008", "", "pd"};
    c.run("unlockachievements");
    EXPECT_EQ(achievements.granted, (Lines{"008", "pd"}));
}

TEST(ConsoleCommand, HelpListsTheRegisteredNamesInOrder) {
    ConsoleScene c;
    Lines names;
    // The expected names come from the console's own command list, so a word added to the scene
    // needs no change here. The order is compared as well as the names.
    for (const auto& command : c.console->commands()) names.push_back(command.name);
    EXPECT_EQ(c.run("help"), names);
}

}  // namespace
