/*
 * Plays the part of the person at the main menu: fills in the save name and seed, starts the game,
 * then optionally taps the loading screen. It moves one step per update() and waits by returning
 * early, so each stage may take any number of frames.
 */
#include "frontend/scenes/scripted_start.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/loading/zev_loading.hpp"

namespace frontend {

namespace {

constexpr int kTapFinger = 1000;  // beyond any real finger's id
const engine::Vec2 kScreenMiddle{640, 360};

}  // namespace

void ScriptedStart::update() {
    engine::World& w = world();
    if (!started_) {
        auto* menu = w.findObjectOfType<GameStart>();
        // The menu's own start must have run before its fields are filled.
        if (!menu || !menu->started()) return;
        if (menu->Name) menu->Name->setText(saveName);
        if (menu->mapSeed) menu->mapSeed->setText(seed);
        // The fields are filled first, so that the new game finds the name and seed in place.
        menu->New();
        started_ = true;
        if (!tapToPlay) w.destroy(gameObject());
        return;
    }
    engine::Input* input = w.system<engine::Input>();
    if (!input) return;
    if (touchFrames_ > 0) {
        // The finger lifts one update after it went down, so press and release fall in separate
        // frames.
        input->endTouch(kTapFinger, kScreenMiddle);
        w.destroy(gameObject());
        return;
    }
    auto* screen = w.findObjectOfType<ZEVLoading>();
    if (!screen || !screen->WaitForPlayer) return;
    input->beginTouch(kTapFinger, kScreenMiddle);
    touchFrames_ = 1;
}

ScriptedStart& addScriptedStart(engine::World& world, std::string seed, bool tapToPlay) {
    auto& o = world.createObject("ScriptedStart");
    world.keepOnLoad(o);
    auto& script = o.addComponent<ScriptedStart>();
    script.seed = std::move(seed);
    script.tapToPlay = tapToPlay;
    return script;
}

}  // namespace frontend
