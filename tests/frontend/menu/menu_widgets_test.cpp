// The title screen's widgets as a player meets them: the background room behind
// the menu, the camera's sweep, buttons that take a press only on their artwork,
// and the guard that gives a scene its UI dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/menu/menu_widgets.hpp"
#include "menu_run.hpp"

using menutest::MenuRun;

namespace {

int roomsShown(const frontend::GameStart& menu) {
    int shown = 0;
    // An empty slot counts as not shown instead of being dereferenced.
    for (const auto& room : menu.MainMenuRooms) shown += room && room->activeSelf();
    return shown;
}

// -180..180, as a player would say left and right.
float yawOf(const engine::GameObject& o) {
    // The engine's angle is brought from 0..360 to a signed one: 315 becomes -45, while 45 stays.
    // Without this a turn to the left would read as a large positive angle and the lowest yaw
    // could not go below zero.
    const float y = o.transform().localEulerAngles().y;
    return y > 180 ? y - 360 : y;
}

}  // namespace

TEST(MenuWidgets, OneBackgroundRoomStandsBehindTheMenuAsLitSceneryOnly) {
    MenuRun m;
    ASSERT_TRUE(m.menu);
    ASSERT_EQ(m.menu->MainMenuRooms.size(), 3u);
    m.step();
    EXPECT_EQ(roomsShown(*m.menu), 1);
    for (const auto& room : m.menu->MainMenuRooms) {
        int lights = 0;
        // A room's own scripts (music requests, triggers, devices) would play a game on the menu.
        for (const engine::Component* c : room->getComponentsInChildren<engine::Component>(true)) {
            const bool scenery = dynamic_cast<const engine::Renderer*>(c) || dynamic_cast<const engine::Light*>(c) ||
                                 dynamic_cast<const engine::LensFlare*>(c);
            EXPECT_TRUE(scenery) << room->name() << " keeps a " << c->typeName();
            lights += dynamic_cast<const engine::Light*>(c) != nullptr;
        }
        EXPECT_GT(lights, 0) << room->name() << " stands in the dark";
    }
}

TEST(MenuWidgets, TheMenuCameraSweepsLevelBetweenLeftAndRightEverySixteenSecondsAndHoldsWhilePaused) {
    MenuRun m;
    engine::GameObject* eye = m.world().find("MenuCamera");
    ASSERT_TRUE(eye);
    // Starting both at zero is enough because the sweep crosses the middle. If the camera kept to
    // one side, the other bound would stay at 0 and miss its 45 degrees.
    float lowest = 0, highest = 0;
    // 800 steps, which is one full sweep of sixteen seconds at fifty steps a second; with fewer,
    // one of the two ends might not be reached.
    for (int i = 0; i < 16 * 50; ++i) {
        m.step();
        lowest = std::min(lowest, yawOf(*eye));
        highest = std::max(highest, yawOf(*eye));
        // Stops at the first tilted frame instead of reporting the same failure hundreds of times.
        ASSERT_NEAR(eye->transform().localEulerAngles().x, 0.0f, 1e-3f);
    }
    EXPECT_NEAR(lowest, -45.0f, 0.1f);
    EXPECT_NEAR(highest, 45.0f, 0.1f);
    // Wherever the camera is in its sweep now, eight seconds later it must be at the mirrored
    // angle and after sixteen back at this one. That checks the period without knowing the phase.
    const float now = yawOf(*eye);
    m.runFor(8.0);
    EXPECT_NEAR(yawOf(*eye), -now, 0.2f) << "half a sweep later the camera looks the other way";
    m.runFor(8.0);
    EXPECT_NEAR(yawOf(*eye), now, 0.2f);
    // Frames go on while scaled time stands still, so a sweep that counted frames or real time
    // would move on here.
    m.world().time().timeScale = 0;
    m.runFor(3.0);
    EXPECT_NEAR(yawOf(*eye), now, 1e-3f);
}

TEST(MenuWidgets, AMainScreenButtonTakesAPressOnItsPlateButNotOnItsCutCorner) {
    MenuRun m;
    engine::GameObject* button = m.find("NewGameButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->getComponent<frontend::AlphaButtonClickMask>());
    m.step();
    const engine::ui::Rect r = button->getComponent<engine::ui::RectTransform>()->screenRect();
    // Both points lie inside the button's rectangle and share the same x, so a plain rectangle
    // test would accept either; only the artwork's opacity tells them apart. The refused press has
    // to come first, because opening the window hides the button.
    m.clickAtPoint({r.x + 2, r.y + 2});
    EXPECT_FALSE(m.shown("NewGameWindow")) << "the corner is cut off the plate";
    m.clickAtPoint({r.x + 2, r.y + r.height / 2});
    EXPECT_TRUE(m.shown("NewGameWindow")) << "the plate's left edge halfway up";
}

TEST(MenuWidgets, TheMaskHitsOnlyAboveATenthOfOpacityAndCannotWorkWithoutReadablePixels) {
    engine::World world;
    auto& canvas = engine::ui::createCanvas(world, "Canvas").gameObject();
    // One column, opacity 25 and 26 of 255 on either side of a tenth; the pivot at the upper right.
    auto texture = std::make_shared<engine::Texture>();
    texture->name = "edge";
    texture->width = 2;
    texture->height = 1;
    // Two RGBA pixels that differ only in opacity: 25 / 255 is about 0.098 and 26 / 255 about
    // 0.102. Stretched over 200 units, the left pixel covers the point at 10 and the right one the
    // point at 190.
    texture->rgba = {255, 255, 255, 25, 255, 255, 255, 26};
    engine::ui::Image& image = engine::ui::createImage(canvas, "Masked", {0, 0}, {200, 100}, engine::Color::white());
    image.sprite = engine::makeSprite(texture);
    // Off-centre on purpose: a mask that took the pivot for the middle of the image would look up
    // the wrong pixel.
    image.rectTransform()->setPivot({1, 1});
    auto& mask = image.gameObject().addComponent<frontend::AlphaButtonClickMask>();
    world.step(engine::World::kHeadlessStep);
    const engine::ui::Rect r = image.rectTransform()->screenRect();
    EXPECT_FALSE(mask.IsRaycastLocationValid({r.x + 10, r.y + 50})) << "25 of 255 is below a tenth";
    EXPECT_TRUE(mask.IsRaycastLocationValid({r.x + 190, r.y + 50})) << "26 of 255 is above it";

    // Opened after the working mask is set up, so that the lines compared below come from the two
    // masks that follow.
    engine::LogCapture log;
    // Leaves 4 bytes where 2 x 1 pixels need 8. The first image shares this texture, so its mask
    // must not be asked again after this point.
    texture->rgba.resize(4);
    engine::ui::Image& broken = engine::ui::createImage(canvas, "Broken", {0, 0}, {10, 10}, engine::Color::white());
    broken.sprite = engine::makeSprite(texture);
    broken.gameObject().addComponent<frontend::AlphaButtonClickMask>();
    // Has no sprite at all, the other way for a mask to end up without pixels.
    engine::ui::Image& bare = engine::ui::createImage(canvas, "Bare", {0, 0}, {10, 10}, engine::Color::white());
    bare.gameObject().addComponent<frontend::AlphaButtonClickMask>();
    world.step(engine::World::kHeadlessStep);
    const std::string noTexture = frontend::AlphaButtonClickMask::kNoTexture;
    // Compares the whole list in order, so a missing, repeated or additional error fails as well.
    EXPECT_EQ(log.lines(engine::LogLevel::Error),
              (std::vector<std::string>{"Texture 'edge' is not readable: 4 bytes for 2x1 pixels", noTexture, noTexture}));
}

TEST(MenuWidgets, TheMenuSceneBringsItsOwnUiDispatcherWhereTheFaceBroughtNone) {
    engine::World bare;
    // No frame is stepped before the check, so adding the component must be enough to bring the
    // dispatcher.
    bare.createObject("EventSystemChecker").addComponent<frontend::EventSystemChecker>();
    EXPECT_TRUE(bare.system<engine::ui::UiSystem>());
    // This run adds a dispatcher of its own before the menu loads, so what is checked here is that
    // the menu scene carries the guard.
    MenuRun m;
    EXPECT_TRUE(m.world().findObjectOfType<frontend::EventSystemChecker>());
}
