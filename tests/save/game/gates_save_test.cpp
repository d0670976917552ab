// The computer room's unlocking of the gates, saved in one game and loaded in the next.
#include <gtest/gtest.h>

#include "customrooms/api/level_object_service.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/character_controller.hpp"
#include "saved_game.hpp"
#include "story/computer_room.hpp"

namespace savetest {
namespace {

// The first door of that name decides. It works only if it has at least one button and each of its
// buttons points back at that same door; a missing door counts as not working.
bool exitWorks(engine::World& w, const char* name) {
    for (devices::DoorScript* door : w.findObjectsOfType<devices::DoorScript>(true)) {
        if (door->gameObject().name() != name) continue;
        auto buttons = door->gameObject().getComponentsInChildren<devices::testhand>(true);
        // Without this, a door with no buttons would pass the loop below unchecked and count as
        // working.
        if (buttons.empty()) return false;
        for (auto* button : buttons)
            if (button->getDoor() != door) return false;
        return true;
    }
    return false;
}

// The level must hold the room, since the result is dereferenced unchecked.
story::room079& computer(engine::World& w) { return *w.findObjectOfType<story::room079>(true); }

TEST(SavedGates, UnlockedExitsStayUnlockedAfterASaveAndALoad) {
    DataFolderSandbox data("gates");
    {
        // This game ends with the block, so only the file in the sandbox reaches the next one.
        SavedGame first;
        ASSERT_TRUE(first.play("42"));
        engine::World& w = first.game.world;
        story::room079& room = computer(w);
        // Shut at the start, so the true results further down come from the steps in between.
        EXPECT_FALSE(exitWorks(w, "GateAContDoor"));
        room.ChangeRDState(false);
        room.onTriggerEnter(*first.game.player()->getComponent<engine::CharacterController>());
        room.ChangeRDState(true);
        // The speech's end comes after the unlocking and must leave it be.
        w.runFor(40);
        ASSERT_EQ(room.state(), 4);
        EXPECT_TRUE(exitWorks(w, "GateAContDoor"));
        EXPECT_TRUE(exitWorks(w, "GateBContDoor"));
        ASSERT_TRUE(first.save()->Save()) << first.save()->failure();
    }
    SavedGame next;
    ASSERT_TRUE(next.play("777"));
    // The second game starts locked too, which leaves the load as what unlocks the gates.
    EXPECT_FALSE(exitWorks(next.game.world, "GateBContDoor"));
    next.save()->Load();
    ASSERT_TRUE(next.finishLoad());
    // The rebuilt objects get two frames to start before their buttons are looked at.
    next.game.world.runFrames(2);
    EXPECT_EQ(computer(next.game.world).state(), 4);
    EXPECT_TRUE(exitWorks(next.game.world, "GateAContDoor"));
    EXPECT_TRUE(exitWorks(next.game.world, "GateBContDoor"));
}

}  // namespace
}  // namespace savetest
