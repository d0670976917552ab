/*
 * Starts the whole game with room files in a temporary data folder and generates a facility from a
 * fixed seed. It checks that a readable file stands in for the built-in room of the same name,
 * complete with its objects and a door at its own door point, and that a damaged file is reported
 * and left out. Play then runs past ten seconds to check the ids the rooms receive. The files must
 * be written before startUp, which loads them.
 */
#include <gtest/gtest.h>

#include <set>

#include "customrooms/level_object.hpp"
#include "customrooms/room_loader.hpp"
#include "customrooms/room_template.hpp"
#include "customrooms/save_object.hpp"
#include "testkit/customrooms/data_folder_scope.hpp"
#include "frontend/facility_run.hpp"
#include "testkit/customrooms/room_file_writer.hpp"

namespace {

using frontendtest::FacilityRun;

// A floor with a door point at its edge, a trigger, and a tool that blanks the screen.
std::string closetRoom() {
    testkit::RoomFileWriter w;
    // The number after the mesh is the count of object records that follow, so it has to change
    // along with the object calls below.
    w.header(1).plainMesh("floor").u32(3);
    w.object("Trigger", "entry", {"entry", "flash"}, {0, 1, 0}, {}, {4, 2, 4});
    w.object("BLINKTOOL", "flash", {"flash", "500"});
    w.object("DOORGENERATOR", "door", {"door", "1"}, {0, 0, 10.32498f});
    return w.bytes;
}

engine::GameObject* placedRoomNamed(const engine::World& world, const std::string& name) {
    // The search includes inactive objects and so also meets the loaded prototypes, which carry
    // the same name. Only a copy that is no prototype counts as placed.
    for (customrooms::RoomTemplate* room : world.findObjectsOfType<customrooms::RoomTemplate>(true))
        if (room->gameObject().name() == name && !room->gameObject().isPrototype()) return &room->gameObject();
    return nullptr;
}

TEST(CustomRoomsPlay, ARoomFileInTheRoomsFolderTakesTheBuiltInRoomsPlaceInAGeneratedFacility) {
    testkit::DataFolderScope data("facility-custom-rooms-play");
    data.write("rooms/room2closets.rt", closetRoom());
    // The file breaks off after 40 bytes, so it cannot be read to its end.
    data.write("rooms/broken.rt", closetRoom().substr(0, 40));
    data.write("rooms/unused.rt", closetRoom());
    engine::LogCapture log;
    FacilityRun game;
    game.startUp();
    ASSERT_EQ(game.world.sceneName(), "MainMenu");
    EXPECT_TRUE(log.contains("broken.rt"));
    // Three files were written and two loaded; the broken one is only named in the log.
    ASSERT_EQ(game.world.findObjectOfType<customrooms::RoomLoader>(true)->rooms.size(), 2u);

    const std::vector<std::string> stages = game.newGame("custom", "42");
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "Click on the screen to continue");
    engine::GameObject* room = placedRoomNamed(game.world, "room2closets");
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->getComponent<mapgen::Rooms>());
    EXPECT_TRUE(room->transform().find("Trigger(entry)"));
    // The door spawner stood a door at the room's own door point.
    const engine::Transform* spawnPoint = room->transform().find("DoorGenerator(1)/SpawnDoorPoint");
    ASSERT_TRUE(spawnPoint);
    const engine::Vec3 point = spawnPoint->position();
    bool doorThere = false;
    for (devices::DoorScript* door : game.world.findObjectsOfType<devices::DoorScript>())
        doorThere = doorThere || engine::distance(door->transform().position(), point) < 0.01f;
    EXPECT_TRUE(doorThere);
    EXPECT_FALSE(placedRoomNamed(game.world, "unused"));

    // Ten seconds into play every placed room has an id, and no two share one.
    game.tap();
    // The half second beyond ten leaves room for the ids to have been handed out.
    game.world.runFor(10.5);
    std::set<std::string> ids;
    std::size_t rooms = 0;
    for (customrooms::LevelObject* identity : game.world.findObjectsOfType<customrooms::LevelObject>(true)) {
        if (!identity->room || identity->gameObject().isPrototype()) continue;
        ++rooms;
        EXPECT_FALSE(identity->RoomID.empty()) << identity->ObjectID;
        // insert reports false for an id already in the set, so this catches two rooms sharing
        // one.
        EXPECT_TRUE(ids.insert(identity->RoomID).second) << identity->RoomID;
    }
    // Guards the loop above: with no rooms found, its checks would pass without testing anything.
    EXPECT_GT(rooms, 20u);
    // rfind with position 0 can match only at the start, so a result of 0 means the id begins with
    // the room's name.
    EXPECT_EQ(room->getComponent<customrooms::LevelObject>()->RoomID.rfind("room2closets_", 0), 0u);
}

}  // namespace
