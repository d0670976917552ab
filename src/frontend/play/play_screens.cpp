#include "frontend/play/play_screens.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/die_panel.hpp"
#include "frontend/play/die_screen.hpp"
#include "frontend/play/end_panel.hpp"
#include "frontend/play/night_vision_panel.hpp"
#include "frontend/play/pause_button.hpp"
#include "frontend/play/pause_menu.hpp"
#include "frontend/play/pause_panel.hpp"
#include "frontend/play/play_hud.hpp"
#include "frontend/play/wake_up.hpp"

namespace frontend {

namespace {

constexpr int kScreensCanvasOrder = 20;  // above the play screen's

}  // namespace

PlayScreens createPlayScreens(engine::World& world, const PlayHud& hud, engine::GameObject* rooms) {
    PlayScreens screens;
    auto& canvas = engine::ui::createCanvas(world, "PlayScreens", kScreensCanvasOrder).gameObject();
    screens.end = &createEndPanel(canvas, rooms, hud.input);
    screens.death = &createDiePanel(canvas, hud.input);
    screens.pause = &createPausePanel(canvas, hud.input);
    auto& keys = canvas.addComponent<PauseButton>();
    keys.PauseMenu = &screens.pause->gameObject();
    keys.deathScreen = screens.death->DS;
    if (hud.canvas) screens.nightVision = &createNightVisionOverlay(*hud.canvas);

    auto& intro = world.createObject("intro");
    screens.wakeUp = &intro.addComponent<WakeUp>();
    intro.addComponent<engine::AudioSource>();
    intro.setActive(false);
    return screens;
}

}  // namespace frontend
