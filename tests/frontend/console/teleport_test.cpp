// "teleport": into a listed room by its name, with the two names players use,
// and never a half-done move.
#include <gtest/gtest.h>

#include "console_scene.hpp"
#include "engine/render/renderers.hpp"

namespace {

using consoletest::ConsoleScene;
using consoletest::Lines;

// Each row builds the same five rooms, runs one line and compares the player's place with the room
// expected. The position is what shows which room was chosen, as the command prints nothing when
// it succeeds.
TEST(ConsoleTeleport, FindsTheListedRoomByItsNormalisedName) {
    struct Row {
        const char* line;
        const char* room;  // where the player ends up; null: not moved
    };
    // Case is ignored, a blank inside a quoted name doesn't matter, and words after the first are
    // dropped. "zev-914" leads to 914, while "Office" and "offices" both lead to room2offices.
    const Row rows[] = {
        {"teleport room2closets", "room2closets"},
        {"teleport ROOM2Closets", "room2closets"},
        {"teleport zev-914", "914"},
        {"teleport Office", "room2offices"},
        {"teleport \"room2 offices\"", "room2offices"},
        {"teleport offices extra words", "room2offices"},
        {"teleport nowhere", nullptr},
        {"teleport lockroom", "lockroom"},  // listed, and switched off far from the player by the culling
        {"teleport room2storage", nullptr}, // placed, but not offered by the list
    };
    for (const Row& r : rows) {
        ConsoleScene c;
        // Four of the five rooms placed below are listed; room2storage is left out, so being
        // placed isn't enough to be offered.
        c.state->rooms_spawned = {"room2closets", "914", "room2offices", "lockroom"};
        // Another object may carry a room's name as its tag; the player goes to the room itself.
        c.s.world.createObject("Marker").setTag("914");
        // All five places differ from each other and from the player's start near the origin, so
        // arriving in a wrong room or not moving can't pass unseen.
        const engine::Vec3 at[] = {{41, 0, 0}, {0, 0, 20.5f}, {-41, 0, 61.5f}, {82, 0, 0}, {0, 0, -20.5f}};
        c.room("room2closets", at[0]);
        c.room("914", at[1]);
        c.room("room2offices", at[2]);
        // Switched off, so the command has to look among inactive objects as well.
        c.room("lockroom", at[3]).setActive(false);
        c.room("room2storage", at[4]);
        const engine::Vec3 start = c.playerAt();
        const Lines printed = c.run(r.line);
        if (!r.room) {
            EXPECT_EQ(printed, Lines{"Room not found."}) << r.line;
            EXPECT_EQ(c.playerAt(), start) << r.line;
            continue;
        }
        EXPECT_EQ(printed, Lines{}) << r.line;
        const engine::GameObject* target = nullptr;
        // Searches by the room's identity, inactive ones included, and then by tag. The marker
        // tagged "914" has no such identity and is never taken for the target.
        for (testkit::FakeLevelObject* room : c.s.world.findObjectsOfType<testkit::FakeLevelObject>(true))
            if (room->compareTag(r.room)) target = &room->gameObject();
        // The player lands 1.5 above the room's root: for 914 at (0, 0, 20.5) that is (0, 1.5,
        // 20.5).
        const engine::Vec3 wanted = target->transform().position() + engine::Vec3{0, 1.5f, 0};
        EXPECT_EQ(c.playerAt(), wanted) << r.line;
    }
}

// The scene leaves the culling component disabled, so no timed pass can switch the wall on. It
// becomes visible only if the command asks for a pass itself after the move.
TEST(ConsoleTeleport, ShowsTheRoomsAroundTheNewPlaceAtOnce) {
    ConsoleScene c;
    c.state->rooms_spawned = {"914"};
    auto& far = c.room("914", {0, 0, 200}).createChild("Wall").addComponent<engine::MeshRenderer>();
    far.setEnabled(false);
    c.culling->MeshRenderer = true;
    c.run("teleport 914");
    EXPECT_TRUE(far.enabled());
}

TEST(ConsoleTeleport, RefusesInTheOtherDimensionAndWithoutItsCullingMovesNobody) {
    {
        ConsoleScene c;
        c.state->rooms_spawned = {"914"};
        c.room("914", {0, 0, 20});
        c.s.hub->roomName = "zev1499dimension";
        const engine::Vec3 start = c.playerAt();
        EXPECT_EQ(c.run("teleport 914"), Lines{"You cant teleport in ZEV-1499 Dimension."});
        // Without a room name the answer is still the one about the dimension, so that check comes
        // before the one for a missing name.
        EXPECT_EQ(c.run("teleport"), Lines{"You cant teleport in ZEV-1499 Dimension."});
        EXPECT_EQ(c.playerAt(), start);
    }
    {
        ConsoleScene c;
        c.state->rooms_spawned = {"914"};
        c.room("914", {0, 0, 20});
        c.s.world.destroy(*c.culling);
        // Lets the removal of the culling take effect first. The room is listed and placed, so the
        // missing component is the one thing left to refuse for.
        c.s.world.step(engine::World::kHeadlessStep);
        const engine::Vec3 start = c.playerAt();
        EXPECT_EQ(c.run("teleport 914"), Lines{"The culling is not in this scene; nobody was moved."});
        EXPECT_EQ(c.playerAt(), start);
        EXPECT_TRUE(c.console->history().empty());
    }
}

}  // namespace
