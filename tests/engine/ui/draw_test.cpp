#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/gl_api.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/font_glyphs.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // bottom row first, as OpenGL reads
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // Pixels of a screen area (lower-left origin) brighter than `level` in every channel.
    int bright(const Rect& r, int level = 128) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (at(x, y)[0] > level && at(x, y)[1] > level && at(x, y)[2] > level) ++n;
        return n;
    }
    // A mask of the bright pixels of an area, to compare two drawings.
    std::vector<bool> mask(const Rect& r) const {
        std::vector<bool> out;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) out.push_back(at(x, y)[0] > 128);
        return out;
    }
};

::testing::AssertionResult colourIs(const Pixels& p, int x, int y, int r, int g, int b) {
    const std::uint8_t* c = p.at(x, y);
    if (std::abs(c[0] - r) <= 8 && std::abs(c[1] - g) <= 8 && std::abs(c[2] - b) <= 8) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << x << ", " << y << ") " << int(c[0]) << "," << int(c[1]) << ","
                                         << int(c[2]) << " instead of " << r << "," << g << "," << b;
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        // One window for the whole run: the GL driver keeps caches for the life of the
        // process, which would read as leaks if it were unloaded; its shader disk cache
        // would write to the home folder.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        static std::string error;
        static Window* shared = [] {
            WindowOptions options;
            options.hidden = true;
            options.vSync = false;
            return Window::open(options, &error).release();
        }();
        ASSERT_TRUE(shared) << "no offscreen GL 3.3 window: " << error;
        window = shared;
        world = std::make_unique<World>();
        world->addSystem<Screen>().reportSize(window->width(), window->height());
        ui = &world->addSystem<UiSystem>(*world);
    }

    Pixels drawFrame() {
        gl.Viewport(0, 0, window->width(), window->height());
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        world->step(0.02f);
        Pixels p{window->width(), window->height(), {}};
        p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
        return p;
    }

    Window* window = nullptr;
    std::unique_ptr<World> world;
    UiSystem* ui = nullptr;
};

TEST_F(Drawing, CanvasShowsItsImageAndText) {
    Canvas& canvas = createCanvas(*world, "Hud");
    GameObject& root = canvas.gameObject();
    createImage(root, "Block", {-300, 0}, {200, 100}, Color{1, 0, 0, 1});
    Text& title = createText(root, "Title", "FACILITY", {200, 0}, {400, 100}, 48);
    title.color = Color::white();
    title.alignment = TextAnchor::MiddleCenter;
    Image& half = createImage(root, "Meter", {0, -200}, {200, 40}, Color{0, 1, 0, 1});
    half.type = ImageType::Filled;
    half.fillAmount = 0.5f;

    Pixels p = drawFrame();
    // The block covers 240..440 x 310..410.
    EXPECT_TRUE(colourIs(p, 340, 360, 255, 0, 0));
    EXPECT_TRUE(colourIs(p, 235, 360, 0, 0, 0));
    // The title's letters light up the middle of its box and nothing beyond it.
    EXPECT_GT(p.bright({740, 330, 200, 60}), 500);
    EXPECT_EQ(p.bright({640, 410, 400, 100}), 0);
    EXPECT_EQ(p.bright({640, 200, 400, 100}), 0);
    // Half the meter is filled, from the left.
    EXPECT_TRUE(colourIs(p, 560, 160, 0, 255, 0));
    EXPECT_TRUE(colourIs(p, 720, 160, 0, 0, 0));

    // Later canvases and later siblings draw on top; hidden ones not at all.
    Canvas& top = createCanvas(*world, "Cover", 1);
    createImage(top.gameObject(), "Blue", {-300, 0}, {100, 100}, Color{0, 0, 1, 1});
    title.gameObject().setActive(false);
    p = drawFrame();
    EXPECT_TRUE(colourIs(p, 340, 360, 0, 0, 255));
    EXPECT_TRUE(colourIs(p, 420, 360, 255, 0, 0));
    EXPECT_EQ(p.bright({740, 330, 200, 60}), 0);
}

TEST_F(Drawing, SpritesShowTheirTextureTheRightWayUp) {
    // Texture rows run top first: red, green on top; blue, white below, 8 texels each way.
    auto texture = std::make_shared<Texture>();
    texture->name = "quads";
    texture->width = 16;
    texture->height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool right = x >= 8, bottom = y >= 8;
            Color c = !bottom ? (right ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1}) : (right ? Color::white() : Color{0, 0, 1, 1});
            for (float v : {c.r, c.g, c.b, c.a}) texture->rgba.push_back(static_cast<std::uint8_t>(v * 255));
        }
    Canvas& canvas = createCanvas(*world, "Hud");
    Image& whole = createImage(canvas.gameObject(), "Whole", {-200, 0}, {200, 200});
    whole.sprite = makeSprite(texture);
    // A sprite of the lower-right quarter only: its rectangle counts from the lower left.
    Image& corner = createImage(canvas.gameObject(), "Corner", {200, 0}, {100, 100});
    corner.sprite = makeSprite(texture);
    corner.sprite->x = 8;
    corner.sprite->y = 0;
    corner.sprite->width = 8;
    corner.sprite->height = 8;

    Pixels p = drawFrame();
    // Whole spans 340..540 x 260..460.
    EXPECT_TRUE(colourIs(p, 380, 420, 255, 0, 0));
    EXPECT_TRUE(colourIs(p, 500, 420, 0, 255, 0));
    EXPECT_TRUE(colourIs(p, 380, 300, 0, 0, 255));
    EXPECT_TRUE(colourIs(p, 500, 300, 255, 255, 255));
    EXPECT_TRUE(colourIs(p, 840, 360, 255, 255, 255));
}

TEST_F(Drawing, TextsCarryCyrillicAndPunctuation) {
    Canvas& canvas = createCanvas(*world, "Hud");
    const char* samples[] = {"Ж", "?", "…", "é"};
    std::vector<Text*> texts;
    for (int i = 0; i < 4; ++i) {
        Text& t = createText(canvas.gameObject(), "Sample", samples[i], {-300.0f + 200.0f * i, 0}, {100, 100}, 56);
        t.color = Color::white();
        t.alignment = TextAnchor::MiddleCenter;
        texts.push_back(&t);
    }
    Pixels p = drawFrame();
    std::vector<std::vector<bool>> masks;
    for (Text* t : texts) {
        Rect box = t->rectTransform()->screenRect();
        EXPECT_GT(p.bright(box), 20) << t->text;
        masks.push_back(p.mask(box));
    }
    // A missing letter would be drawn as the fallback mark, like the question mark.
    EXPECT_NE(masks[0], masks[1]);
    EXPECT_NE(masks[2], masks[1]);
    EXPECT_NE(masks[3], masks[1]);
}

TEST_F(Drawing, EveryInkedCharacterDrawsAGlyphOfItsOwn) {
    // The replacement mark first, then every character texts may pick at random, one to a cell.
    constexpr float kCell = 24;
    std::vector<std::string> samples{"\xEF\xBF\xBD"};
    for (char32_t c : inkedCharacters()) samples.push_back(utf8(c));
    const int columns = window->width() / static_cast<int>(kCell);
    const int perFrame = columns * (window->height() / static_cast<int>(kCell));
    std::vector<bool> replacement;
    for (std::size_t first = 0; first < samples.size(); first += static_cast<std::size_t>(perFrame)) {
        world = std::make_unique<World>();
        world->addSystem<Screen>().reportSize(window->width(), window->height());
        ui = &world->addSystem<UiSystem>(*world);
        Canvas& canvas = createCanvas(*world, "Glyphs");
        std::vector<Text*> cells;
        for (std::size_t i = first; i < std::min(samples.size(), first + static_cast<std::size_t>(perFrame)); ++i) {
            const auto n = static_cast<int>(i - first);
            const Vec2 at{(static_cast<float>(n % columns) + 0.5f) * kCell - static_cast<float>(window->width()) / 2,
                          static_cast<float>(window->height()) / 2 - (static_cast<float>(n / columns) + 0.5f) * kCell};
            Text& t = createText(canvas.gameObject(), "Cell", samples[i], at, {kCell, kCell}, 20);
            t.color = Color::white();
            t.alignment = TextAnchor::MiddleCenter;
            cells.push_back(&t);
        }
        Pixels p = drawFrame();
        for (Text* t : cells) {
            const Rect box = t->rectTransform()->screenRect();
            EXPECT_GT(p.bright(box, 100), 0) << t->text << " draws nothing";
            if (replacement.empty()) {
                replacement = p.mask(box);
                continue;
            }
            EXPECT_NE(p.mask(box), replacement) << t->text << " draws as the replacement mark";
        }
    }
}

TEST_F(Drawing, OpenListAndClippedRowsDraw) {
    Canvas& canvas = createCanvas(*world, "Menu");
    Dropdown& saves = createDropdown(canvas.gameObject(), "Saves", {0, 200}, {200, 30}, {"one", "two"});
    ScrollRect& scroll = createScrollView(canvas.gameObject(), "List", {0, -150}, {200, 100});
    for (int i = 0; i < 4; ++i) createImage(scroll.content->gameObject(), "Row", {0, 0}, {200, 50}, Color{1, 1, 0, 1});
    ui->click({640, 560});
    ASSERT_TRUE(saves.isExpanded());
    Pixels p = drawFrame();
    // The rows of the open list hang under the box (545 down to 485).
    EXPECT_GT(p.bright({545, 490, 190, 50}, 200), 1000);
    // The scroll window (540..740 x 160..260) shows two yellow rows; nothing spills below it.
    EXPECT_TRUE(colourIs(p, 640, 200, 255, 255, 0));
    EXPECT_TRUE(colourIs(p, 640, 150, 0, 0, 0));
}

}  // namespace
