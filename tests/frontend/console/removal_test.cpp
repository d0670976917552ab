// The console's removals: what each takes, that it takes it at the end of the
// frame, and that the player and the player's room are never taken.
#include <gtest/gtest.h>

#include "console_scene.hpp"

namespace {

using consoletest::ConsoleScene;

TEST(ConsoleRemoval, RemdoorsAndRemthTakeTheirCarriersAtTheEndOfTheFrame) {
    ConsoleScene c;
    engine::World& w = c.s.world;
    auto& door = w.createObject("Door").addComponent<testkit::FakeDoor>();
    auto& button = door.gameObject().createChild("Button").addComponent<testkit::FakeTesthand>();
    auto& other = w.createObject("Button2").addComponent<testkit::FakeTesthand>();
    engine::Handle<engine::GameObject> doorObject = &door.gameObject();
    engine::Handle<engine::GameObject> otherObject = &other.gameObject();

    c.run("remth");
    // Whatever still holds one this frame finds it; it goes when the frame ends.
    EXPECT_TRUE(button.gameObject().destroyPending());
    EXPECT_TRUE(otherObject);
    w.step(engine::World::kHeadlessStep);
    EXPECT_FALSE(otherObject);
    ASSERT_TRUE(doorObject);

    c.run("remdoors");
    w.step(engine::World::kHeadlessStep);
    EXPECT_FALSE(doorObject);
    EXPECT_TRUE(c.s.player.object);
}

TEST(ConsoleRemoval, RemroomsKeepsTheCurrentRoomTheRoomThePlayerIsInAndWhatIsNoRoom) {
    ConsoleScene c;
    engine::World& w = c.s.world;
    // A script has named the current room after none of the rooms the player stands in.
    c.s.hub->roomName = "named";
    engine::Handle<engine::GameObject> named = &c.room("named", {100, 0, 0});
    engine::Handle<engine::GameObject> underPlayer = &c.room("room2closets", {2, 0, 3});
    engine::Handle<engine::GameObject> far = &c.room("room2storage", {41, 0, 0});
    auto& identity = w.createObject("Crate");
    identity.addComponent<testkit::FakeLevelObject>();
    engine::Handle<engine::GameObject> crate = &identity;
    c.s.player.object->addComponent<testkit::FakeLevelObject>();

    c.run("remrooms");
    w.step(engine::World::kHeadlessStep);
    EXPECT_TRUE(named);
    EXPECT_TRUE(underPlayer);
    EXPECT_FALSE(far);
    EXPECT_TRUE(crate);
    EXPECT_TRUE(c.s.player.object);
}

}  // namespace
