/*
 * Builds rooms from file bytes, places copies and checks the children, components and behaviour
 * that come out. Each record becomes a child of the copy, and scripted ones are also listed in the
 * room's RoomTemplate, through which ids are run. Trigger handlers are called directly with a
 * collider, so no physics simulation is needed. Fakes on the player record the damage and
 * blackouts that reach it. An id in a trigger's settings leads through the room to the object with
 * that id, which then acts.
 */
#include <gtest/gtest.h>

#include "customrooms/level_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers.hpp"
#include "testkit/customrooms/room_file_writer.hpp"
#include "testkit/customrooms/room_scene.hpp"
#include "testkit/player/fake_player.hpp"

namespace {

using testkit::objectRecord;
using testkit::RoomFileWriter;
using testkit::roomOfObjects;

// Keeps the order of the children, which the first test compares with the order of the records.
std::vector<std::string> childNames(const engine::GameObject& room) {
    std::vector<std::string> names;
    for (const engine::Transform* child : room.transform().children()) names.push_back(child->gameObject().name());
    return names;
}

// Meshes come before objects both among the children and in the list, as they do in the file. The
// plain floor mesh becomes a child but is not listed, and its rt pointer stays null.
TEST(CustomRoom, APlacedCopyHasOneChildPerRecordAndListsItsScriptedObjectsMeshesFirst) {
    RoomFileWriter w;
    w.header(3).plainMesh("floor").scriptedMesh("crate", {"a", "true"}, {1, 0, 2}).scriptedMesh("shelf", {"a", "TRUE"}, {});
    // This trigger shares the id "crate" with a mesh. Both must still be created and listed, so
    // ids need not be unique.
    w.u32(3).object("KILLTRIGGER", "crate", {"pit"}).object("BLINKTOOL", "flash", {"f", "100"});
    w.object("DOORGENERATOR", "d", {"a", "3"});
    testkit::RoomScene scene;
    engine::GameObject& room = scene.place(w.bytes);

    EXPECT_EQ(room.name(), "custom");  // the level object took the copy suffix away
    EXPECT_EQ(childNames(room), (std::vector<std::string>{"ROOMMESH0", "crate", "shelf", "Trigger(pit)", "Tool(f)", "DoorGenerator(3)"}));
    std::vector<std::string> listed;
    for (const auto& entry : scene.rt().objects) listed.push_back(entry.object->gameObject().name());
    EXPECT_EQ(listed, (std::vector<std::string>{"crate", "shelf", "Trigger(pit)", "Tool(f)", "DoorGenerator(3)"}));

    const auto& floor = scene.object("ROOMMESH0");
    EXPECT_EQ(floor.type, "ROOMMESH");
    EXPECT_FALSE(floor.rt);
    // Plain room geometry keeps its exact, non-convex shape, while scripted meshes get a convex
    // collider.
    EXPECT_FALSE(scene.child("ROOMMESH0").getComponent<engine::MeshCollider>()->convex());
    EXPECT_TRUE(scene.child("crate").getComponent<engine::MeshCollider>()->convex());
    EXPECT_EQ(scene.child("crate").getComponent<engine::MeshRenderer>()->mesh->indices.size(), 3u);
    EXPECT_EQ(scene.child("crate").transform().localPosition().z, 2);
    // Exactly "true" gives a body; another case does not.
    const auto* body = scene.child("crate").getComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mass(), 10);
    EXPECT_TRUE(body->continuousCollision());
    EXPECT_FALSE(scene.child("shelf").getComponent<engine::Rigidbody>());
    EXPECT_TRUE(scene.child("Trigger(pit)").getComponent<engine::BoxCollider>()->isTrigger());
    // A door kind beyond the two door kinds makes no point.
    EXPECT_EQ(scene.child("DoorGenerator(3)").transform().childCount(), 0u);
    EXPECT_TRUE(room.getComponent<customrooms::LevelObject>()->room);
}

// Ids are resolved inside one copy. Running "go" on the second room must leave the first
// untouched, although both came from the same bytes.
TEST(CustomRoom, TwoCopiesRunTheirOwnObjects) {
    const std::string bytes = roomOfObjects({objectRecord("Trigger", "go", {"a"})});
    testkit::RoomScene scene;
    engine::GameObject& first = scene.place(bytes);
    engine::GameObject& second = scene.place(bytes);
    second.getComponent<customrooms::RoomTemplate>()->RunID("go");
    EXPECT_FALSE(first.transform().find("Trigger(a)")->gameObject().getComponent<customrooms::SaveObject>()->activated);
    EXPECT_TRUE(second.transform().find("Trigger(a)")->gameObject().getComponent<customrooms::SaveObject>()->activated);
    // The back pointer has to lead to the copy itself. If it still led to the template or to the
    // other copy, an object would run ids in the wrong room.
    EXPECT_EQ(second.getComponent<customrooms::RoomTemplate>()->objects[0].object->rt.get(),
              second.getComponent<customrooms::RoomTemplate>());
}

TEST(CustomRoom, AWallIsASolidBoxAndADoorPointStandsBehindItsTurnedGeneratorFacingTheRoomsWay) {
    const std::string bytes = roomOfObjects({objectRecord("TRANSPARENTWALL", "w", {}, {}, {}, {4, 3, 0.5f}),
                                             objectRecord("DOORGENERATOR", "d", {"a", "1"}, {5, 0, 0}, {0, 90, 0}, {2, 2, 2})});
    testkit::RoomScene scene;
    // The room is moved and turned by 180 degrees so that world and room coordinates differ. A
    // point computed in the wrong space would miss the values below.
    scene.place(bytes, {100, 0, 0}, engine::Quat::euler(0, 180, 0));
    auto* wall = scene.child("TransparentWall").getComponent<engine::BoxCollider>();
    ASSERT_TRUE(wall);
    EXPECT_FALSE(wall->isTrigger());
    engine::Transform* point = scene.child("DoorGenerator(1)").transform().find("SpawnDoorPoint");
    ASSERT_TRUE(point);
    // The second setting is the door kind, and it decides the tag: "1" gives Door1Spawn.
    EXPECT_EQ(point->gameObject().tag(), "Door1Spawn");
    // The generator's local -z, turned 90 degrees about y, is the room's -x, times its scale of 2.
    const engine::Vec3 inRoom = scene.room->transform().inverseTransformPoint(point->position());
    // The distance of 10.32498 is doubled by the generator's scale, so x is 5 - 20.64996 =
    // -15.64996.
    EXPECT_NEAR(inRoom.x, 5 - 2 * 10.32498f, 1e-3);
    EXPECT_NEAR(inRoom.z, 0, 1e-3);
    const engine::Quat turn = scene.room->transform().rotation().inverse() * point->rotation();
    EXPECT_NEAR(std::fabs(turn.w), 1, 1e-5);  // unturned relative to the room
    // The generator is scaled by 2, yet the point ends at scale 1, so what is placed there is not
    // enlarged.
    EXPECT_NEAR(point->lossyScale().x, 1, 1e-5);
}

// One room holds two event triggers, a kill volume, a gas volume and three blink tools. The tools
// last 1000, 2000 and 3000 ms, so the recorded blackout of 1, 2 or 3 seconds tells which one ran.
struct Volumes : ::testing::Test {
    testkit::RoomScene scene;
    engine::GameObject* player = nullptr;
    engine::GameObject* other = nullptr;
    testkit::FakeHealth* health = nullptr;
    testkit::FakeBlink* blink = nullptr;

    void SetUp() override {
        scene.place(roomOfObjects({objectRecord("Trigger", "door", {"hall", "in", "stay", "out"}),
                                   objectRecord("Trigger", "partial", {"half", "in"}),
                                   objectRecord("KILLTRIGGER", "k", {"pit"}), objectRecord("GASTRIGGER", "g", {"cloud"}),
                                   objectRecord("BLINKTOOL", "in", {"a", "1000"}), objectRecord("BLINKTOOL", "stay", {"b", "2000"}),
                                   objectRecord("BLINKTOOL", "out", {"c", "3000"})}));
        player = &scene.world.createObject("Player");
        // The tag is what marks the player for the volumes. The crate has the same kind of
        // collider but no tag, and serves as the object to be ignored.
        player->setTag("Player");
        health = &player->addComponent<testkit::FakeHealth>();
        blink = &player->addComponent<testkit::FakeBlink>();
        other = &scene.world.createObject("Crate");
        other->addComponent<engine::BoxCollider>();
        player->addComponent<engine::BoxCollider>();
    }
    engine::Collider& collider(engine::GameObject* o) { return *o->getComponent<engine::BoxCollider>(); }
};

// A trigger's settings are its label, then the ids for enter, stay and leave.
TEST_F(Volumes, ATriggerRunsItsIdsOnEnterStayAndLeaveForThePlayerOnly) {
    customrooms::SaveObject& door = scene.object("Trigger(hall)");
    door.onTriggerEnter(collider(other));
    door.onTriggerEnter(collider(player));
    door.onTriggerStay(collider(player));
    door.onTriggerStay(collider(player));
    door.onTriggerExit(collider(player));
    door.onTriggerEnter(collider(player));
    // The crate's entry adds nothing. The player's enter, two stays, leave and second enter give
    // 1, 2, 2, 3, 1, so stay runs on each call and entering works again after leaving.
    EXPECT_EQ(blink->blackouts, (std::vector<float>{1, 2, 2, 3, 1}));

    // A trigger whose settings stop early runs nothing for the events past them.
    blink->blackouts.clear();
    customrooms::SaveObject& partial = scene.object("Trigger(half)");
    partial.onTriggerStay(collider(player));
    partial.onTriggerExit(collider(player));
    // Enter is called last, so the single blackout shows that the stay and leave before it ran
    // nothing and that the trigger still works.
    partial.onTriggerEnter(collider(player));
    EXPECT_EQ(blink->blackouts, (std::vector<float>{1}));
}

TEST_F(Volumes, AKillVolumeKillsWhateverIsWornAndGasSpeedsTheBlinkMeterEachEntry) {
    // Staying does no damage; only the entry kills. The order matters, because a hit from the stay
    // call would be seen by the empty check that follows.
    scene.object("Trigger(pit)").onTriggerStay(collider(player));
    EXPECT_TRUE(health->hits.empty());
    scene.object("Trigger(pit)").onTriggerEnter(collider(player));
    ASSERT_EQ(health->hits.size(), 1u);
    EXPECT_EQ(health->hits[0].first, 1e8f);
    EXPECT_EQ(health->hits[0].second, "");

    blink->BlinkEffect = 1;
    scene.object("Trigger(cloud)").onTriggerEnter(collider(player));
    EXPECT_EQ(blink->BlinkEffectTimer, 90);
    EXPECT_EQ(blink->BlinkEffect, 0);
    // Starting the second entry from 12 shows that the timer is set back to 90 and not added to,
    // which would give 102.
    blink->BlinkEffectTimer = 12;
    scene.object("Trigger(cloud)").onTriggerEnter(collider(player));
    EXPECT_EQ(blink->BlinkEffectTimer, 90);
}

}  // namespace
