/*
 * Builds the screens over play and ties them together. The order matters: the settings panel is
 * given the pause panel, and the achievements menu is given both the pause panel and the end
 * screen's menu, so those must exist first. The links back are filled in once the later screens
 * are made. The result holds plain pointers to components that live on the world's objects.
 */
#include "frontend/play/play_screens.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/achievements/achievements_menu.hpp"
#include "frontend/achievements/achievements_panel.hpp"
#include "frontend/play/die_panel.hpp"
#include "frontend/play/die_screen.hpp"
#include "frontend/play/end_panel.hpp"
#include "frontend/play/end_screen.hpp"
#include "frontend/play/night_vision_panel.hpp"
#include "frontend/play/pause_button.hpp"
#include "frontend/play/pause_menu.hpp"
#include "frontend/play/pause_panel.hpp"
#include "frontend/play/play_hud.hpp"
#include "frontend/play/wake_up.hpp"
#include "frontend/settings/settings.hpp"
#include "frontend/settings/settings_panel.hpp"

namespace frontend {

namespace {

// The play screen's canvas has order 10.
constexpr int kScreensCanvasOrder = 20;  // above the play screen's

}  // namespace

PlayScreens createPlayScreens(engine::World& world, const PlayHud& hud, engine::GameObject* rooms) {
    PlayScreens screens;
    auto& canvas = engine::ui::createCanvas(world, "PlayScreens", kScreensCanvasOrder).gameObject();
    screens.end = &createEndPanel(canvas, rooms, hud.input);
    screens.death = &createDiePanel(canvas, hud.input);
    screens.pause = &createPausePanel(canvas, hud.input);
    // The settings panel opens from the pause menu, over its buttons.
    Settings& settings = createSettingsPanel(canvas, screens.pause->gameObject());
    settings.settingsGameObject->setActive(false);
    // Filled in here, so PauseMenu has no need to search for the panel when it is first used.
    screens.pause->settings = settings.settingsGameObject;
    createAchievements(canvas);
    AchievementsMenu& achievements = createAchievementsMenu(canvas, &screens.pause->gameObject(), screens.end->Menu.get());
    // The achievements menu can be reached from two screens, so both get a handle to it.
    screens.pause->achievements = &achievements;
    screens.end->achievements = &achievements;
    // Sits on the canvas and not on the pause panel, because it has to see Escape while that panel
    // is hidden.
    auto& keys = canvas.addComponent<PauseButton>();
    keys.PauseMenu = &screens.pause->gameObject();
    keys.deathScreen = screens.death->DS;
    // Goes on the play screen's own canvas; without one, nightVision stays null.
    if (hud.canvas) screens.nightVision = &createNightVisionOverlay(*hud.canvas);

    auto& intro = world.createObject("intro");
    screens.wakeUp = &intro.addComponent<WakeUp>();
    intro.addComponent<engine::AudioSource>();
    // The intro is an object of its own, outside the canvas, and is switched off once both its
    // components are on it.
    intro.setActive(false);
    return screens;
}

}  // namespace frontend
