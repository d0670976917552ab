// Drawing only the rooms a camera can see into: two rooms with floors and
// ceilings meet at z = 5 with a door between them, and a bright wall stands at
// the far end of the second. The door has no leaves of its own, so only the
// room sight can keep the wall out of the picture.
#include "engine/render/render_harness.hpp"
#include "engine/render/room_portals.hpp"

namespace engine::testing {
namespace {

struct TestDoor : Component {
    bool shut = false;
};

class RoomPortalsRender : public RenderHarness {
protected:
    GameObject& room(const char* name, float z0, float z1) {
        GameObject& root = world->createObject(name);
        for (float y : {-0.1f, 3.1f}) {
            GameObject& slab = root.createChild("Slab");
            slab.transform().setPosition({0, y, (z0 + z1) / 2});
            auto& r = slab.addComponent<MeshRenderer>();
            r.mesh = makeBoxMesh({10, 0.2f, z1 - z0});
            r.setMaterial(solid(Color{0.2f, 0.2f, 0.2f, 1}));
        }
        return root;
    }
    void build() {
        GameObject& near = room("Near", -5, 5);
        far = &room("Far", 5, 15);
        wall = &far->createChild("Wall");
        wall->transform().setPosition({0, 1.5f, 14});
        auto& r = wall->addComponent<MeshRenderer>();
        r.mesh = makeBoxMesh({10, 3, 0.2f});
        auto bright = solid(Color::black());
        bright->emission = Color::white();
        r.setMaterial(bright);
        GameObject& doorObject = world->createObject("Door");
        doorObject.transform().setPosition({0, 1, 5});
        door = &doorObject.addComponent<TestDoor>();
        portals = &world->findOrProvide<RoomPortals>();
        portals->addRoom(near);
        portals->addRoom(*far);
        portals->addDoor(*door, [](const Component& c) { return static_cast<const TestDoor&>(c).shut; });
    }
    bool wallSeen() {
        const Texture picture = frame();
        const Rgb c = at(picture, kWidth / 2, kHeight / 2);
        return c.r > 200 && c.g > 200 && c.b > 200;
    }

    GameObject* far = nullptr;
    GameObject* wall = nullptr;
    TestDoor* door = nullptr;
    RoomPortals* portals = nullptr;
};

TEST_F(RoomPortalsRender, AShutDoorHidesTheRoomBehindItAndAnOpenOneShowsIt) {
    build();
    Camera& camera = addCamera({0, 1.5f, 0});
    EXPECT_TRUE(wallSeen());
    EXPECT_EQ(renderer->stats().roomsSeen, 2);

    door->shut = true;
    EXPECT_FALSE(wallSeen());
    save(renderer->readPixels(), "room_portals_door_shut");
    EXPECT_EQ(renderer->stats().roomsSeen, 1);
    EXPECT_EQ(renderer->stats().objectsHidden, 3) << "the far room's floor, ceiling and wall";

    // Turned away from the open door, the far room is not drawn either.
    door->shut = false;
    camera.transform().setEulerAngles({0, 180, 0});
    frame();
    EXPECT_EQ(renderer->stats().roomsSeen, 1);
}

TEST_F(RoomPortalsRender, ACameraInNoRoomAndAGoneDoorHideNothing) {
    build();
    door->shut = true;
    Camera& camera = addCamera({0, 1.5f, -20});  // outside both rooms, looking in
    frame();
    EXPECT_EQ(renderer->stats().roomsSeen, 0);
    EXPECT_EQ(renderer->stats().objectsHidden, 0);

    camera.transform().setPosition({0, 1.5f, 0});
    EXPECT_FALSE(wallSeen());
    world->destroy(door->gameObject());
    world->runFrames(1);
    EXPECT_TRUE(wallSeen()) << "a door that is gone no longer stands between the rooms";
}

}  // namespace
}  // namespace engine::testing
