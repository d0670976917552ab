// Rooms drawn offscreen from a standing player's eye: each is lit, shows its
// surfaces and differs from the others; the pictures are kept in the build
// folder for a person to look at.
#include <cmath>
#include <map>
#include <string>

#include "testkit/builtin/builtin_fixture.hpp"
#include "content/lookup/builtin_content.hpp"
#include "content/lookup/resources_manager.hpp"
#include "devices/door_script.hpp"
#include "engine/render/render_harness.hpp"
#include "mapgen/doors/door_spawner.hpp"
#include "mapgen/cellgrid/map_generator.hpp"

namespace builtin {
namespace {

using RoomRender = engine::testing::RenderHarness;

struct View {
    const char* room;
    engine::Vec3 eye;  // in the unturned room
    float yaw;         // degrees; 0 looks along +z
};

engine::TemplatePtr roomNamed(const std::string& name) {
    for (const auto& t : testing::withAssets().rooms())
        if (t->name == name) return t;
    return nullptr;
}

// Mean brightness (0..255) and the share of pixels darker than 8.
std::pair<double, double> exposure(const engine::Texture& t) {
    double sum = 0;
    std::size_t dark = 0, n = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
    for (std::size_t i = 0; i < n; ++i) {
        int v = (t.rgba[i * 4] + t.rgba[i * 4 + 1] + t.rgba[i * 4 + 2]) / 3;
        sum += v;
        if (v < 8) ++dark;
    }
    return {sum / static_cast<double>(n), static_cast<double>(dark) / static_cast<double>(n)};
}

TEST_F(RoomRender, RoomsAreLitAndLookDifferentFromInside) {
    const View views[] = {
        {"start", {0, 1.7f, -6}, 0},          {"914", {0, 1.7f, -1}, 0},         {"room2servers", {0, 1.7f, -8}, 0},
        {"room2cafeteria", {0, 1.7f, -8}, 0}, {"medibay", {0, 1.7f, 2}, 250},    {"room106", {0, 1.7f, -1}, 0},
        {"checkpoint1", {0, 1.7f, -8}, 0},    {"room2tunnel", {0, 1.7f, -8}, 0}, {"room2_lcz_a", {0, 1.7f, -8}, 0},
        {"room4_hcz_b", {-8, 1.7f, 0}, 90},
    };
    settings->ambientLight = {0.12f, 0.12f, 0.12f, 1};
    std::map<std::string, engine::Texture> pictures;
    for (const View& v : views) {
        SCOPED_TRACE(v.room);
        engine::TemplatePtr room = roomNamed(v.room);
        ASSERT_TRUE(room);
        engine::GameObject& placed = world->instantiate(room, {}, engine::Quat::identity());
        engine::Camera& camera = addCamera(v.eye, {0, v.yaw, 0});
        camera.fieldOfView = 70;
        camera.nearClipPlane = 0.05f;
        engine::Texture picture = frame();
        save(picture, std::string("builtin_room_") + v.room);
        auto [mean, dark] = exposure(picture);
        EXPECT_GT(mean, 35.0) << "too dark to see";
        EXPECT_LT(dark, 0.2) << "a fifth of the view is black: a hole in the shell";
        pictures[v.room] = std::move(picture);
        world->destroy(placed);
        world->destroy(camera.gameObject());
        world->runFrames(1);
    }
    // Two rooms that drew the same picture would not be told apart.
    for (auto a = pictures.begin(); a != pictures.end(); ++a)
        for (auto b = std::next(a); b != pictures.end(); ++b)
            EXPECT_NE(a->second.rgba, b->second.rgba) << a->first << " " << b->first;
}

TEST_F(RoomRender, AGeneratedFacilityIsSeenThroughThePlayersEyes) {
    const BuiltinSet& set = testing::withAssets();
    content::BuiltinContent content;
    set.addTo(content);
    content.configure(world->createObject("Templates").addComponent<content::ResourcesManager>());
    auto& generator = world->createObject("Generator").addComponent<mapgen::MapGenerator>();
    generator.roomTemplate = set.roomHolder();
    generator.randomSeed = 4242;
    ASSERT_TRUE(generator.CreateMap());
    auto& spawner = world->createObject("LoadingScreen").addComponent<mapgen::DoorSpawner>();
    spawner.Door1 = set.door1();
    spawner.Door2 = set.door2();
    spawner.SpawnDoors();
    world->runFor(1.1);
    settings->ambientLight = {0.1f, 0.1f, 0.1f, 1};

    engine::GameObject* spawn = world->findWithTag("playerspawn");
    ASSERT_TRUE(spawn);
    world->instantiate(set.player(), spawn->transform().position(), spawn->transform().rotation());
    engine::Texture start = frame();
    save(start, "builtin_facility_start");
    EXPECT_GT(exposure(start).first, 35.0);

    // A working door seen from its corridor, shut and then open.
    devices::DoorScript* door = world->findObjectOfType<devices::DoorScript>();
    ASSERT_TRUE(door);
    engine::GameObject* player = world->findWithTag("Player");
    engine::Transform& t = door->transform();
    engine::Vec3 across = t.rotation() * engine::Vec3::forward();
    player->transform().setPositionAndRotation(t.position() + across * 4.0f + engine::Vec3{0, 1.0f, 0},
                                               engine::Quat::lookRotation(-across));
    if (door->opened) door->UseDoor(true);
    world->runFor(1.5);
    engine::Texture shut = frame();
    save(shut, "builtin_facility_door_shut");
    door->UseDoor(true);
    world->runFor(1.5);
    engine::Texture open = frame();
    save(open, "builtin_facility_door_open");
    // The leaves slide out of the middle of the picture.
    EXPECT_NE(at(shut, kWidth / 2, kHeight / 2).sum(), at(open, kWidth / 2, kHeight / 2).sum());

    // From high above, through the ceilings (which face down), the floors form the map.
    world->destroy(*player);
    settings->ambientLight = {0.7f, 0.7f, 0.7f, 1};
    engine::Camera& above = addCamera({9 * 20.5f, 330, 9 * 20.5f}, {90, 0, 0});
    above.farClipPlane = 500;
    engine::Texture map = frame();
    save(map, "builtin_facility_overview");
    EXPECT_GT(exposure(map).first, 10.0);
}

}  // namespace
}  // namespace builtin
