// A generated door drawn offscreen in front of a bright wall, shut, half way
// through its opening clip and open: the leaves are seen where the clip puts
// them. The pictures are kept in the build folder for a person to look at.
#include "testkit/builtin/builtin_fixture.hpp"
#include "devices/door_script.hpp"
#include "engine/render/render_harness.hpp"

namespace builtin {
namespace {

using DoorRender = engine::testing::RenderHarness;

TEST_F(DoorRender, TheLeavesAreSeenWhereTheOpeningClipPutsThem) {
    settings->ambientLight = {0.6f, 0.6f, 0.6f, 1};
    engine::GameObject& door = world->instantiate(testing::withAssets().door1(), {0, 0, 0}, engine::Quat::identity());
    auto* record = door.getComponent<devices::DoorScript>();
    ASSERT_TRUE(record);
    auto wall = solid(engine::Color::black());
    wall->emission = engine::Color::white();
    addBox({0, 1.5f, 2}, engine::Color::white(), {10, 6, 0.2f}).setMaterial(wall);
    engine::Camera& camera = addCamera({0, 1.4f, -3});
    camera.fieldOfView = 60;

    // Where a point of the doorway at leaf height shows in the picture.
    auto looksLikeWall = [&](const engine::Texture& picture, float x) {
        const engine::Vec3 p = camera.worldToScreenPoint({x, 1.4f, 0});
        const engine::testing::Rgb c = at(picture, static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
        return c.r > 240 && c.g > 240 && c.b > 240;
    };
    struct Look {
        const char* name;
        int frames;  // after the last look
        bool middle, halfway;  // the wall seen through the doorway's middle, and half way to a post
    };
    // Door1Open lasts 0.6 s: after 15 frames of 0.02 s each leaf has come half way, leaving
    // the middle 0.94 units open, while beyond 0.5 units from the middle the leaves still stand.
    const Look looks[] = {{"shut", 1, false, false}, {"half_open", 15, true, false}, {"open", 30, true, true}};
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        if (l.frames > 1) world->runFrames(l.frames - 1);
        engine::Texture picture = frame();
        save(picture, std::string("builtin_door_") + l.name);
        EXPECT_EQ(looksLikeWall(picture, 0), l.middle);
        EXPECT_EQ(looksLikeWall(picture, -0.7f), l.halfway);
        EXPECT_EQ(looksLikeWall(picture, 0.7f), l.halfway);
        if (std::string_view(l.name) == "shut") record->UseDoor(true);
    }
}

}  // namespace
}  // namespace builtin
