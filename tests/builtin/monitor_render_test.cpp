// The coffin chamber's monitor drawn offscreen: its screen shows what the
// chamber's camera sees once the monitor has taken its first picture. The
// pictures are kept in the build folder for a person to look at.
#include "testkit/builtin/builtin_fixture.hpp"
#include "devices/camera_monitor.hpp"
#include "engine/render/render_harness.hpp"

namespace builtin {
namespace {

using MonitorRender = engine::testing::RenderHarness;

engine::TemplatePtr roomNamed(const std::string& name) {
    for (const auto& room : testing::withAssets().rooms())
        if (room->name == name) return room;
    return nullptr;
}

TEST_F(MonitorRender, TheCoffinMonitorShowsWhatItsCameraSees) {
    settings->ambientLight = {0.5f, 0.5f, 0.5f, 1};
    const engine::TemplatePtr coffin = roomNamed("coffin");
    ASSERT_TRUE(coffin);
    engine::GameObject& room = world->instantiate(coffin, {0, 0, 0}, engine::Quat::identity());
    auto* monitor = room.getComponentInChildren<devices::CameraMonitor>();
    ASSERT_TRUE(monitor && monitor->cam);
    // Something bright where the chamber's camera looks: the coffin, glowing red.
    auto glow = solid(engine::Color::black());
    glow->emission = {1, 0, 0, 1};
    addBox({0, 0.6f, 5.5f}, engine::Color::black(), {3, 1.2f, 3.4f}).setMaterial(glow);
    // The player's eye, facing the monitor on the west wall.
    const engine::Vec3 screen = monitor->transform().position();
    engine::Camera& eye = addCamera(screen + engine::Vec3{2.2f, 0, 0}, {0, 270, 0});
    eye.fieldOfView = 60;

    const engine::Texture before = frame();  // no picture taken yet
    // Where the screen's middle shows, once the window has told its size.
    const engine::Vec3 middle = eye.worldToScreenPoint(screen);
    const int x = static_cast<int>(middle.x), y = kHeight - 1 - static_cast<int>(middle.y);
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    save(before, "builtin_monitor_before");
    const engine::testing::Rgb dark = at(before, x, y);
    EXPECT_LT(dark.r, 120) << "the screen is dark before its first picture";

    for (int i = 0; i < 15; ++i) frame();  // the first tick at 0.2 s takes the picture
    const engine::Texture shot = frame();
    save(shot, "builtin_monitor_feed");
    const engine::testing::Rgb feed = at(shot, x, y);
    EXPECT_GT(feed.r, 150) << "the glowing coffin on the screen";
    EXPECT_GT(feed.r, feed.g + 80);
    EXPECT_GT(feed.r, feed.b + 80);
}

}  // namespace
}  // namespace builtin
