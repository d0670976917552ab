// Each window of the main menu drawn offscreen at 1280x720 as a player sees
// it; the pictures are kept in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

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

}  // namespace

TEST(MenuRender, EveryWindowOfTheMainMenuDrawsItsContent) {
    std::string error;
    engine::Window* window = sharedWindow(error);
    ASSERT_TRUE(window) << "no offscreen GL 3.3 window: " << error;
    menutest::MenuRun m("http://127.0.0.1:9/", nullptr, window);
    ASSERT_TRUE(m.renderer->ready()) << m.renderer->error();
    const engine::Texture main = frame(m, *window);
    save(main, "frontend_menu_main");
    const int mainLit = litPixels(main);
    EXPECT_GT(mainLit, 2000) << "the title and the buttons";
    EXPECT_GT(sceneryPixels(main), main.width * main.height / 6) << "a room stands behind the menu";
    for (const char* button : {"NewGameButton", "LoadGameButton", "SettingsButton", "CreditsButton", "ModsButton"}) {
        ASSERT_TRUE(m.click(button));
        const engine::Texture shown = frame(m, *window);
        save(shown, std::string("frontend_menu_") + button);
        EXPECT_GT(litPixels(shown), 1500) << button;
        EXPECT_NE(litPixels(shown), mainLit) << button << " looks like the main screen";
        ASSERT_TRUE(m.click("BackButton"));
    }
}
