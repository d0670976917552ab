// The loading screen and the first frame of play drawn offscreen as a player
// sees them; the pictures are kept in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "devices/testhand.hpp"
#include "engine/core/providers.hpp"
#include "engine/render/gl_api.hpp"
#include "engine/render/image_encode.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "facility_run.hpp"
#include "frontend/console/console_words.hpp"
#include "frontend/play/pause_menu.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/items_status.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "player/api/player_services.hpp"
#include "player/first_person_controller.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/light_flares.hpp"

namespace {

struct Picture {
    engine::Texture texture;  // top row first
    engine::Vec3 at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width) + static_cast<std::size_t>(x)) * 4;
        return {static_cast<float>(texture.rgba[i]), static_cast<float>(texture.rgba[i + 1]), static_cast<float>(texture.rgba[i + 2])};
    }
    // Mean brightness (0..255) of a band of rows, given as shares of the height from the top.
    float bandBrightness(float from, float to) const { return brightness(0, 1, from, to); }
    // The same over a part of the width, as shares from the left.
    float brightness(float left, float right, float from, float to) const {
        double sum = 0;
        int n = 0;
        for (int y = static_cast<int>(from * texture.height); y < static_cast<int>(to * texture.height); ++y)
            for (int x = static_cast<int>(left * texture.width); x < static_cast<int>(right * texture.width); x += 2, ++n) {
                const engine::Vec3 c = at(x, y);
                sum += (c.x + c.y + c.z) / 3;
            }
        return n ? static_cast<float>(sum / n) : 0.0f;
    }
    // The middle of the view, clear of the meters and the controls.
    float middle() const { return brightness(0.3f, 0.7f, 0.3f, 0.6f); }
    // Bright pixels in a rectangle given in pixels from the top left.
    int lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Vec3 c = at(x, y);
                if (c.x > 150 && c.y > 150 && c.z > 150) ++n;
            }
        return n;
    }
    std::size_t colours() const {
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i + 3 < texture.rgba.size(); i += 16)
            seen.insert(static_cast<std::uint32_t>(texture.rgba[i] >> 3) << 10 | static_cast<std::uint32_t>(texture.rgba[i + 1] >> 3) << 5 |
                        static_cast<std::uint32_t>(texture.rgba[i + 2] >> 3));
        return seen.size();
    }
    float brightest() const {
        float best = 0;
        for (std::size_t i = 0; i + 3 < texture.rgba.size(); i += 4)
            best = std::max(best, (texture.rgba[i] + texture.rgba[i + 1] + texture.rgba[i + 2]) / 3.0f);
        return best;
    }
};

class PlayRender : public ::testing::Test {
protected:
    void SetUp() override {
        // One window for the whole run; the driver's shader cache would write to the home folder.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        static std::string error;
        static engine::Window* shared = [] {
            engine::WindowOptions options;
            options.hidden = true;
            options.vSync = false;
            return engine::Window::open(options, &error).release();
        }();
        ASSERT_TRUE(shared) << "no offscreen GL 3.3 window: " << error;
        window = shared;
        game = std::make_unique<frontendtest::FacilityRun>(true);
        ASSERT_EQ(game->contentError, "");
        engine::addRenderServices(game->world);
        renderer = &game->world.addSystem<engine::SceneRenderer>(*window);
        ASSERT_TRUE(renderer->ready()) << renderer->error();
        game->world.addSystem<engine::ui::UiSystem>(game->world);
    }
    void TearDown() override { game.reset(); }

    // Steps one frame and reads the window's picture, the interface included.
    Picture frame() {
        engine::gl.Viewport(0, 0, window->width(), window->height());
        game->world.step(engine::World::kHeadlessStep);
        engine::Texture t;
        t.width = window->width();
        t.height = window->height();
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4);
        engine::gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        engine::gl.ReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        // OpenGL reads bottom row first.
        const std::size_t stride = static_cast<std::size_t>(t.width) * 4;
        t.rgba.resize(rows.size());
        for (int y = 0; y < t.height; ++y)
            std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(t.height - 1 - y) * stride),
                        stride, t.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
        return {std::move(t)};
    }
    static void save(const Picture& p, const std::string& name) {
        const char* dir = std::getenv("FACILITY_BUILD_DIR");
        const std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "images";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(engine::writePng(folder / (name + ".png"), p.texture, &error)) << error;
    }

    engine::Window* window = nullptr;
    engine::SceneRenderer* renderer = nullptr;
    std::unique_ptr<frontendtest::FacilityRun> game;
};

}  // namespace

TEST_F(PlayRender, TheLoadingScreenAndTheFirstFrameOfPlayShowWhatAPlayerShouldSee) {
    game->startUp();
    ASSERT_TRUE(game->startNewGame("look", "42"));
    ASSERT_NE(game->screen(), nullptr);
    const Picture loading = frame();
    save(loading, "frontend_loading_screen");
    // The slide's picture, name and description over its background, and the stage.
    EXPECT_GT(loading.colours(), 20u);
    EXPECT_GT(loading.brightest(), 200.0f);
    game->waitForTap();
    ASSERT_TRUE(game->screen()->WaitForPlayer);
    save(frame(), "frontend_loading_screen_ready");

    game->click();
    // Play starts with a blink: a moment of black, then the room.
    const Picture blackout = frame();
    save(blackout, "frontend_start_blackout");
    EXPECT_LT(blackout.middle(), 2.0f);
    // Without a touch screen the on-screen controls, which have no picture, draw nothing over the black.
    for (const char* control : {"InventoryButton", "UseButton", "RunButton", "BlinkButton", "MoveStick"}) {
        engine::GameObject* o = game->world.find(control);
        ASSERT_NE(o, nullptr) << control;
        const engine::ui::Rect r = o->getComponent<engine::ui::RectTransform>()->screenRect();
        EXPECT_LT(blackout.brightness(r.x / blackout.texture.width, r.xMax() / blackout.texture.width,
                                      1 - r.yMax() / blackout.texture.height, 1 - r.y / blackout.texture.height),
                  2.0f)
            << control << " shows a box";
    }
    game->world.runFor(0.4);
    const Picture play = frame();
    save(play, "frontend_first_play_frame");
    // A lit room: the walls across the middle and the floor below are seen, not black.
    EXPECT_GT(play.bandBrightness(0.35f, 0.6f), 25.0f);
    EXPECT_GT(play.bandBrightness(0.8f, 1.0f), 25.0f);
    EXPECT_GT(play.brightest(), 120.0f);
    EXPECT_GT(play.colours(), 50u);
}

TEST_F(PlayRender, StandingAtADoorButtonShowsTheHandOverIt) {
    game->startUp();
    ASSERT_TRUE(game->startNewGame("hand", "42"));
    game->waitForTap();
    ASSERT_TRUE(game->screen()->WaitForPlayer);
    game->world.runFor(1.5);  // the doors' duplicate check has run
    game->tap();
    game->holdTheStatue();
    engine::GameObject* player = game->player();
    ASSERT_NE(player, nullptr);

    // In front of the nearest button, looking at the door as the player starts.
    const engine::Vec3 start = player->transform().position();
    const engine::Vec3 ahead = player->transform().forward();
    devices::testhand* button = nullptr;
    for (devices::testhand* b : game->world.findObjectsOfType<devices::testhand>())
        if (!button || engine::distance(b->transform().position(), start) < engine::distance(button->transform().position(), start))
            button = b;
    ASSERT_NE(button, nullptr);
    engine::Vec3 stand = button->transform().position() - ahead * 0.8f;
    stand.y = start.y;
    player->transform().setPosition(stand);
    // The buttons begin to offer the hand a few seconds after the doors are made.
    auto* hub = game->world.findObjectOfType<world::RoomTemplates>();
    for (int i = 0; i < 300 && !hub->usehand; ++i) game->world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(hub->usehand.get(), &button->gameObject());
    game->world.step(engine::World::kHeadlessStep);  // the icon moves in the frame after the claim

    engine::GameObject* icon = game->world.findWithTag("handsymbol");
    ASSERT_NE(icon, nullptr);
    auto* image = icon->getComponent<engine::ui::Image>();
    ASSERT_TRUE(image->enabled());
    const Picture picture = frame();
    save(picture, "frontend_door_hand_icon");
    // The icon's light ink inside its square, which sits over the button near the middle of the view.
    const engine::ui::Rect r = image->rectTransform()->screenRect();
    EXPECT_LT(std::fabs(r.x + r.width / 2 - picture.texture.width / 2.0f), picture.texture.width * 0.2f);
    int lit = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const engine::Vec3 c = picture.at(x, picture.texture.height - 1 - y);
            if (c.x > 200 && c.y > 200 && c.z > 200) ++lit;
        }
    EXPECT_GT(lit, 40);
}

TEST_F(PlayRender, TheMetersShowWhatIsLeftAndABlinkBlacksTheViewOutAndFadesBack) {
    game->startUp();
    ASSERT_TRUE(game->startNewGame("meters", "42"));
    game->waitForTap();
    ASSERT_TRUE(game->screen()->WaitForPlayer);
    game->tap();
    // The view's brightness is compared across frames: the lamps' flares are held steady.
    for (world::LightFlares* flicker : game->world.findObjectsOfType<world::LightFlares>()) flicker->setEnabled(false);
    game->world.runFor(0.5);
    // The blink meter's segments in the first row of the upper left, the stamina's in the second.
    auto blinkSegments = [](const Picture& p) { return p.lit(60, 28, 300, 48); };
    auto staminaSegments = [](const Picture& p) { return p.lit(60, 62, 300, 82); };
    const Picture rested = frame();
    save(rested, "player_meters_full");
    const int full = staminaSegments(rested);
    EXPECT_GT(full, 20 * 30);  // a lit segment shows its light face inside a dark rim
    EXPECT_GT(blinkSegments(rested), full * 8 / 10);

    // Running forward for 2.5 s empties ten segments of twenty.
    game->input->pressKey(engine::KeyCode::W);
    game->input->pressKey(engine::KeyCode::LeftShift);
    game->world.step(engine::World::kHeadlessStep);
    game->input->releaseKey(engine::KeyCode::LeftShift);
    game->world.runFor(2.5);
    game->input->releaseKey(engine::KeyCode::W);
    const Picture tired = frame();
    save(tired, "player_meters_after_running");
    EXPECT_NEAR(static_cast<float>(staminaSegments(tired)) / static_cast<float>(full), 0.5f, 0.1f);
    EXPECT_LT(blinkSegments(tired), blinkSegments(rested));

    const float open = tired.middle();
    ASSERT_GT(open, 15.0f);
    game->input->pressKey(engine::KeyCode::Space);
    const Picture shut = frame();
    game->input->releaseKey(engine::KeyCode::Space);
    save(shut, "player_blink_black");
    EXPECT_LT(shut.middle(), 2.0f);
    // The blink refills the meter at once.
    EXPECT_GT(blinkSegments(shut), blinkSegments(tired));
    game->world.runFrames(11);
    const Picture fading = frame();
    save(fading, "player_blink_fading");
    EXPECT_GT(fading.middle(), shut.middle() + 2.0f);
    EXPECT_LT(fading.middle(), open - 2.0f);
    game->world.runFrames(5);
    EXPECT_NEAR(frame().middle(), open, open * 0.2f);
}

namespace {

// Pixels within an object's rectangle on the screen that are nearly white.
int whitePixelsOver(const Picture& p, const engine::GameObject& o) {
    const engine::ui::Rect r = o.getComponent<engine::ui::RectTransform>()->screenRect();
    int lit = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(p.texture.height, static_cast<int>(r.yMax())); ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(p.texture.width, static_cast<int>(r.xMax())); ++x) {
            const engine::Vec3 c = p.at(x, p.texture.height - 1 - y);
            if (c.x > 200 && c.y > 200 && c.z > 200) ++lit;
        }
    return lit;
}

}  // namespace

namespace {

// The mean brightness (0..255) and the share of dark pixels inside a screen rectangle.
struct Patch {
    float mean = 0;
    float dark = 0;
    float light = 0;  // share of pale pixels: paper, a card's face
};
Patch patch(const Picture& p, const engine::ui::Rect& r) {
    double sum = 0;
    int n = 0, dark = 0, light = 0;
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.yMax()) - 2; ++y)
        for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.xMax()) - 2; ++x, ++n) {
            const engine::Vec3 c = p.at(x, p.texture.height - 1 - y);
            const float grey = (c.x + c.y + c.z) / 3;
            sum += grey;
            if (grey < 90) ++dark;
            if (grey > 170) ++light;
        }
    return n ? Patch{static_cast<float>(sum / n), static_cast<float>(dark) / static_cast<float>(n),
                     static_cast<float>(light) / static_cast<float>(n)}
             : Patch{};
}

}  // namespace

TEST_F(PlayRender, TheConsoleThePauseMenuAndTheDeathScreenCoverThePlayScreen) {
    game->startUp();
    ASSERT_TRUE(game->startNewGame("screens", "42"));
    game->waitForTap();
    game->tap();
    game->world.runFor(0.5);  // past the outbreak's blackout, which a pause would hold
    auto* ui = game->world.system<engine::ui::UiSystem>();
    auto press = [&](engine::KeyCode key) {
        game->input->pressKey(key);
        game->world.step(engine::World::kHeadlessStep);
        game->input->releaseKey(key);
        game->world.step(engine::World::kHeadlessStep);
    };

    press(engine::KeyCode::F3);
    ui->typeText("help");
    ui->submit();
    ui->typeText("teleport \"room2 offices\"");
    const Picture console = frame();
    save(console, "frontend_console");
    engine::GameObject* log = game->world.find("Log");
    ASSERT_NE(log, nullptr);
    // The 27 names and the typed line stand out light on the dark panel.
    EXPECT_GT(whitePixelsOver(console, *log), 0);
    EXPECT_LT(console.bandBrightness(0.2f, 0.7f), 60.0f);
    EXPECT_GT(console.brightest(), 180.0f);

    press(engine::KeyCode::F3);
    press(engine::KeyCode::Escape);
    const Picture pause = frame();
    save(pause, "frontend_pause_menu");
    for (const char* button : {"ResumeButton", "SaveButton", "LoadButton", "ConsoleButton", "QuitButton"})
        EXPECT_GT(whitePixelsOver(pause, *game->world.find(button)), 30) << button;
    game->world.findObjectOfType<frontend::PauseMenu>()->Resume();

    auto* screen = engine::findProvider<player::DieScreenService>(game->world);
    ASSERT_NE(screen, nullptr);
    screen->Show(frontend::console::kKillText);
    const Picture death = frame();
    save(death, "frontend_death_screen");
    EXPECT_GT(whitePixelsOver(death, *game->world.find("DeathMSG")), 100);
    EXPECT_GT(whitePixelsOver(death, *game->world.find("SaveText")), 50);
    // The load button is greyed out: there is no save to load.
    EXPECT_EQ(whitePixelsOver(death, *game->world.find("LoadGame")), 0);
    EXPECT_GT(whitePixelsOver(death, *game->world.find("Quit")), 30);
    const engine::Vec3 middle = death.at(death.texture.width / 2, death.texture.height / 10);
    EXPECT_GT(middle.x, middle.y);  // the dark red of the screen, not the room behind it
}

TEST_F(PlayRender, TheOpenInventoryShowsItsItemsAndADocumentItsWriting) {
    game->startUp();
    ASSERT_TRUE(game->startNewGame("items", "42"));
    game->waitForTap();
    ASSERT_TRUE(game->screen()->WaitForPlayer);
    game->world.runFor(1.5);
    game->tap();
    game->world.runFor(1.0);
    auto* inventory = game->world.findObjectOfType<items::Inventory>();
    ASSERT_TRUE(inventory);
    game->input->pressKey(engine::KeyCode::Tab);
    game->world.step(engine::World::kHeadlessStep);
    game->input->releaseKey(engine::KeyCode::Tab);
    const Picture open = frame();
    save(open, "items_open_inventory");
    // The first two slots show the starting documents' pictures; an empty one is black inside its light frame.
    const auto rectOf = [&](std::size_t i) { return inventory->ics[i]->gameObject().getComponent<engine::ui::RectTransform>()->screenRect(); };
    EXPECT_GT(patch(open, rectOf(0)).mean, 40.0f);
    EXPECT_GT(patch(open, rectOf(1)).mean, 40.0f);
    // Each a picture of a sheet of paper, not a word on a plate: pale paper over much of the slot.
    EXPECT_GT(patch(open, rectOf(0)).light, 0.25f);
    EXPECT_GT(patch(open, rectOf(1)).light, 0.25f);
    EXPECT_LT(patch(open, rectOf(5)).mean, 70.0f);

    // Tapping the orientation document shows it, as paper with writing, over the running game.
    game->input->moveMouseTo(inventory->ics[0]->position2());
    game->input->pressMouseButton(0);
    game->world.step(engine::World::kHeadlessStep);
    game->input->releaseMouseButton(0);
    game->world.step(engine::World::kHeadlessStep);
    auto* status = inventory->itemStatus.get();
    ASSERT_TRUE(status->documentObject->activeSelf());
    const Picture document = frame();
    save(document, "items_document");
    const engine::ui::Rect sheet = status->documentObject->getComponent<engine::ui::RectTransform>()->screenRect();
    EXPECT_GT(sheet.width, 200.0f);
    const Patch page = patch(document, sheet);
    EXPECT_GT(page.mean, 170.0f) << "paper";
    EXPECT_GT(page.dark, 0.02f) << "writing";
}

TEST_F(PlayRender, TheDoorAtTheEndOfTheStartCorridorHidesTheRoomsBehindItWhileItIsShut) {
    game->startUp();
    ASSERT_TRUE(game->startNewGame("doors", "42"));
    game->waitForTap();
    game->tap();
    game->holdTheStatue();
    game->world.runFor(1.0);
    devices::DoorScript* door = game->doorAhead();
    ASSERT_NE(door, nullptr);
    if (door->opened) door->UseDoor(true);
    game->world.runFor(2.0);
    const Picture shut = frame();
    save(shut, "frontend_start_door_shut");
    const engine::RenderStats closed = renderer->stats();
    EXPECT_GT(closed.roomsSeen, 0) << "the player stands in a room";
    EXPECT_GT(closed.objectsHidden, 0);

    door->UseDoor(true);
    game->world.runFor(2.0);
    save(frame(), "frontend_start_door_open");
    const engine::RenderStats open = renderer->stats();
    EXPECT_GT(open.roomsSeen, closed.roomsSeen) << "the room beyond the door is seen";
    EXPECT_LT(open.objectsHidden, closed.objectsHidden);
    EXPECT_GT(open.objectsDrawn, closed.objectsDrawn);
}

TEST_F(PlayRender, TheFirstCheckpointShowsItsGlassAndTheToastItsAchievementsPicture) {
    game->startUp();
    ASSERT_TRUE(game->startNewGame("checkpoint", "42"));
    game->waitForTap();
    game->tap();
    game->holdTheStatue();
    game->world.runFor(0.5);
    engine::GameObject* checkpoint = nullptr;
    for (const auto& r : game->world.findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms)
        if (r->tag() == "checkpoint1") checkpoint = &r->gameObject();
    ASSERT_NE(checkpoint, nullptr);
    // In the middle of the checkpoint, looking at its booth's window.
    engine::GameObject* player = game->player();
    engine::GameObject* glass = nullptr;
    for (engine::Transform* t : checkpoint->transform().children())
        if (t->gameObject().name() == "Glass") glass = &t->gameObject();
    ASSERT_NE(glass, nullptr);
    const engine::Vec3 window = glass->transform().position();
    const engine::Vec3 middle = checkpoint->transform().position();
    // Back from the window, so the whole pane is in view.
    const engine::Vec3 away = (middle - window) * 0.8f;
    player->transform().setPosition({middle.x + away.x, player->transform().position().y, middle.z + away.z});
    const engine::Vec3 d = window - player->transform().position();
    const engine::Quat facing = engine::Quat::euler(0, std::atan2(d.x, d.z) * engine::kRadToDeg, 0);
    player->getComponent<player::FirstPersonController>()->m_MouseLook.m_CharacterTargetRot = facing;
    player->transform().setRotation(facing);
    player->getComponent<world::Enable_Disable>()->Check();
    game->world.runFor(0.5);
    const Picture seen = frame();
    save(seen, "frontend_checkpoint_toast");

    // The toast's picture is the medal of the little bear's achievement: gold round a coloured disc, no white square.
    engine::GameObject* toast = game->world.find("AchievementToast");
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->activeSelf());
    auto* image = toast->transform().find("Image")->gameObject().getComponent<engine::ui::Image>();
    ASSERT_TRUE(image->sprite);
    const engine::ui::Rect r = image->rectTransform()->screenRect();
    int gold = 0, white = 0, n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x, ++n) {
            const engine::Vec3 c = seen.at(x, seen.texture.height - 1 - y);
            gold += c.x > 150 && c.y > 100 && c.z < 110 && c.x > c.z + 60;
            white += c.x > 235 && c.y > 235 && c.z > 235;
        }
    EXPECT_GT(gold, n / 10) << "no medal";
    EXPECT_LT(white, n / 10) << "a white square";

    // The booth's window, in the middle of the view, is a pane with the room's light in it, not one flat colour.
    std::set<int> tones;
    for (int y = seen.texture.height * 2 / 5; y < seen.texture.height * 3 / 5; ++y)
        for (int x = seen.texture.width * 2 / 5; x < seen.texture.width * 3 / 5; ++x) {
            const engine::Vec3 c = seen.at(x, y);
            tones.insert(static_cast<int>(c.x) / 8 << 10 | static_cast<int>(c.y) / 8 << 5 | static_cast<int>(c.z) / 8);
        }
    EXPECT_GT(tones.size(), 12u) << "a flat slab";
    const engine::Vec3 pane = seen.at(seen.texture.width / 2, seen.texture.height / 2);
    EXPECT_GT(pane.z, pane.x) << "not the blue of glass";
}
