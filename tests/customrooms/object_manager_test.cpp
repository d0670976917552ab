/*
 * Looks up templates in the object manager by name, ignoring case but otherwise exactly. List
 * order decides between names that differ only in case: "DOOR" fits entries 3 and 4 and gets 3.
 */
#include <gtest/gtest.h>

#include "customrooms/object_manager.hpp"
#include "engine/core/world.hpp"

namespace {

TEST(ObjectManager, FindsTheFirstTemplateOfTheNameWhateverItsCase) {
    engine::World world;
    auto& manager = world.createObject("ObjectManager").addComponent<customrooms::ObjectManager>();
    auto named = [](const char* name) { return engine::makeTemplate(name, nullptr); };
    // The leading null entry must be skipped, not dereferenced.
    manager.prefabs = {nullptr, named("room2"), named("Room3"), named("door"), named("Door")};
    for (const char* name : {"ROOM2", "Room2", "room2"}) EXPECT_EQ(manager.GetObject(name), manager.prefabs[1]) << name;
    EXPECT_EQ(manager.GetObject("room3"), manager.prefabs[2]);
    EXPECT_EQ(manager.GetObject("DOOR"), manager.prefabs[3]);
    for (const char* name : {"room2 ", "room2(Clone)", ""}) EXPECT_FALSE(manager.GetObject(name)) << name;
    manager.prefabs.clear();
    EXPECT_FALSE(manager.GetObject("room2"));
}

}  // namespace
