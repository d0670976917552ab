// Each window of the main menu drawn offscreen at 1280x720 as a player sees
// it; the pictures are kept in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/gl_api.hpp"
#include "engine/render/image_encode.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/window.hpp"
#include "menu_run.hpp"

namespace {

engine::Window* sharedWindow(std::string& error) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    static engine::Window* shared = [&error] {
        engine::WindowOptions options;
        options.hidden = true;
        options.vSync = false;
        return engine::Window::open(options, &error).release();
    }();
    return shared;
}

// Bright pixels of the picture (light text and buttons on the dark menu).
int litPixels(const engine::Texture& t) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < t.rgba.size(); i += 4)
        if (t.rgba[i] > 150 && t.rgba[i + 1] > 150 && t.rgba[i + 2] > 150) ++n;
    return n;
}

// Pixels of the picture's left third, beside the buttons, that are not the menu's flat backdrop.
int sceneryPixels(const engine::Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width / 3; ++x) {
            const std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4];
            if (std::abs(p[0] - 13) + std::abs(p[1] - 13) + std::abs(p[2] - 15) > 12) ++n;
        }
    return n;
}

engine::Texture frame(menutest::MenuRun& m, engine::Window& window) {
    engine::gl.Viewport(0, 0, window.width(), window.height());
    m.step();
    engine::Texture t;
    t.width = window.width();
    t.height = window.height();
    t.rgba.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4);
    engine::gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    engine::gl.ReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
    return t;
}

void save(const engine::Texture& t, const std::string& name) {
    const char* dir = std::getenv("FACILITY_BUILD_DIR");
    const std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "images";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(engine::writePng(folder / (name + ".png"), t, &error)) << error;
}

// The menu over the real game, drawn into the one offscreen window.
class MenuRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = sharedWindow(error);
        ASSERT_TRUE(window) << "no offscreen GL 3.3 window: " << error;
        run = std::make_unique<menutest::MenuRun>("http://127.0.0.1:9/", nullptr, window);
        ASSERT_TRUE(run->renderer->ready()) << run->renderer->error();
    }
    engine::Texture frame() { return ::frame(*run, *window); }

    engine::Window* window = nullptr;
    std::unique_ptr<menutest::MenuRun> run;
};

}  // namespace

TEST_F(MenuRender, EveryWindowOfTheMainMenuDrawsItsContent) {
    const engine::Texture main = frame();
    save(main, "frontend_menu_main");
    const int mainLit = litPixels(main);
    EXPECT_GT(mainLit, 2000) << "the title and the buttons";
    EXPECT_GT(sceneryPixels(main), main.width * main.height / 6) << "a room stands behind the menu";
    for (const char* button : {"NewGameButton", "LoadGameButton", "SettingsButton", "CreditsButton", "ModsButton"}) {
        ASSERT_TRUE(run->click(button));
        const engine::Texture shown = frame();
        save(shown, std::string("frontend_menu_") + button);
        EXPECT_GT(litPixels(shown), 1500) << button;
        EXPECT_NE(litPixels(shown), mainLit) << button << " looks like the main screen";
        ASSERT_TRUE(run->click("BackButton"));
    }
}

namespace {

// What a screen rectangle of a picture holds: its mean brightness, its pale
// pixels (a white label) and its amber ones (a switch that is on).
struct Area {
    float mean = 0;
    int pale = 0;
    int amber = 0;
};

Area areaAt(const engine::Texture& t, const engine::ui::Rect& r) {
    Area a;
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(r.y) + 3; y < static_cast<int>(r.yMax()) - 3; ++y)
        for (int x = static_cast<int>(r.x) + 3; x < static_cast<int>(r.xMax()) - 3; ++x, ++n) {
            const std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4];
            sum += (p[0] + p[1] + p[2]) / 3.0;
            a.pale += p[0] > 200 && p[1] > 200 && p[2] > 200;
            a.amber += p[0] > 180 && p[1] > 120 && p[2] < 110;
        }
    a.mean = n ? static_cast<float>(sum / n) : 0.0f;
    return a;
}

Area areaOf(const engine::Texture& t, const engine::GameObject& object) {
    return areaAt(t, object.getComponent<engine::ui::RectTransform>()->screenRect());
}

}  // namespace

TEST_F(MenuRender, EveryButtonLooksAliveAndShowsTheMouseOverItAndSwitchesShowOnAndOff) {
    const engine::Texture main = frame();
    // The map editor's button is one of the menu's buttons, not a white slab.
    const Area editor = areaOf(main, *run->find("MapEditorButton")), credits = areaOf(main, *run->find("CreditsButton"));
    EXPECT_LT(editor.mean, 110.0f);
    EXPECT_NEAR(editor.mean, credits.mean, 25.0f);
    EXPECT_GT(editor.pale, 20) << "its label";

    ASSERT_TRUE(run->click("SettingsButton"));
    run->game.input->moveMouseTo({5, 5});  // off every control
    const engine::Texture settings = frame();
    save(settings, "frontend_menu_settings_look");
    // Every button of the window reads as a button that works: a white label on a face lighter than the window.
    const engine::ui::Rect w = run->find("SettingsWindow")->getComponent<engine::ui::RectTransform>()->screenRect();
    const Area bare = areaAt(settings, {w.x + 4, w.y + 4, 50, 50});  // a corner of the window with nothing on it
    for (const char* name : {"FPSButton", "FogButton", "CameraEffectsButton", "ResolutionButton"}) {
        const Area a = areaOf(settings, *run->find(name));
        EXPECT_GT(a.pale, 30) << name << ": its label is dim";
        EXPECT_GT(a.mean, bare.mean + 12) << name << ": its face is lost on the window";
    }
    // A switch that is on shows its bright mark; one that is off shows none.
    auto box = [&](const char* toggle) { return areaOf(settings, run->find(toggle)->transform().find("Background")->gameObject()); };
    EXPECT_GT(box("LightFlaresToggle").amber, 20);
    EXPECT_EQ(box("StatsToggle").amber, 0);

    // The button under the mouse lights up, and darkens while pressed.
    engine::GameObject& fog = *run->find("FogButton");
    const engine::ui::Rect r = fog.getComponent<engine::ui::RectTransform>()->screenRect();
    run->game.input->moveMouseTo({r.x + 10, r.y + r.height / 2});
    const Area hovered = areaOf(frame(), fog);
    run->game.input->pressMouseButton(0);
    const Area pressed = areaOf(frame(), fog);
    run->game.input->moveMouseTo({5, 5});  // let go elsewhere: no click
    run->game.input->releaseMouseButton(0);
    const Area rest = areaOf(frame(), fog);
    EXPECT_GT(hovered.mean, rest.mean + 8);
    EXPECT_LT(pressed.mean, hovered.mean - 8);
}
