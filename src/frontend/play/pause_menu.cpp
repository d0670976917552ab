/*
 * Pauses and resumes the game through the panel's active state: switching it on runs onEnable,
 * switching it off runs onDisable, so Resume and Load need only hide the object. Console, Settings
 * and Return swap what the panel shows and leave the pause alone. A visit to the achievements menu
 * is carried by two flags, toAchievements_ for the closing and keptPaused_ for the next opening.
 * Both save buttons go through saveBy, which writes the outcome on the button's label.
 */
#include "frontend/play/pause_menu.hpp"

#include <utility>

#include "frontend/achievements/achievements_menu.hpp"
#include "frontend/settings/settings.hpp"

#include <string>

#include "engine/audio/scene_audio.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/play/gm.hpp"
#include "player/api/player_services.hpp"
#include "save/api/save_services.hpp"
#include "world/room_templates.hpp"

namespace frontend {

namespace {

// The radio talks on while the game is paused.
const std::vector<std::string> kKeepsPlaying{"RadioObj"};
constexpr float kDeadAt = 100;

// A world without a health service counts as alive. With one, a blood loss of 99.9 still passes
// and 100 does not.
bool alive(engine::World& w) {
    const auto* health = engine::findProvider<player::HealthService>(w);
    return !health || health->getBloodloss() < kDeadAt;
}

void label(engine::ui::Text* text, const char* words, engine::Color color) {
    if (!text) return;
    text->text = words;
    text->color = color;
}

}  // namespace

// The checks run in order and the first to fail picks the words, so Save() is called only once all
// the others have passed. The reason for a failed save is read after the attempt, with a general
// text when there is none.
void PauseMenu::saveBy(bool accepted, engine::ui::Text* text) {
    engine::World& w = world();
    auto* saveLoad = engine::findProvider<save::SaveLoadService>(w);
    if (!accepted) {
        label(text, "You cant save", kRefusal);
    } else if (!alive(w)) {
        label(text, "You died", kRefusal);
    } else if (!saveLoad || !saveLoad->getCanSave()) {
        // A game without its save code can't be saved either.
        label(text, "Can't save now", kRefusal);
    } else if (!saveLoad->Save()) {
        engine::logWarning("The game could not be saved; the last save is kept.");
        const std::string why = saveLoad->getFailure();
        label(text, why.empty() ? "Can't save now" : why.c_str(), kRefusal);
    } else {
        label(text, "Saved", kSuccess);
    }
}

void PauseMenu::Save() {
    // With no GM in the world the save is refused, just as on a difficulty that does not allow
    // this button.
    const auto* gm = world().findObjectOfType<GM>();
    saveBy(gm && gm->easy, save.get());
}

void PauseMenu::SaveMonitor() {
    const auto* gm = world().findObjectOfType<GM>();
    saveBy(gm && gm->normal, saveMonitor.get());
}

void PauseMenu::Load() {
    engine::World& w = world();
    if (auto* saveLoad = engine::findProvider<save::SaveLoadService>(w)) {
        saveLoad->Load();
        // A refused save has changed nothing: play goes on, and the player reads why.
        if (const std::string why = saveLoad->getFailure(); !why.empty())
            if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->ShowText(why);
    }
    // The menu closes whether or not the load worked, and onDisable then gives back time, sound
    // and controls.
    gameObject().setActive(false);
}

void PauseMenu::Resume() { gameObject().setActive(false); }

void PauseMenu::Console() {
    if (returnButton) returnButton->setActive(true);
    if (consoleView) consoleView->setActive(true);
    // The return button is not in this list, so the way back stays on show.
    for (auto& b : buttons)
        if (b) b->setActive(false);
}

engine::GameObject* PauseMenu::settingsPanel() {
    // The search runs only while the handle is empty. The result can still be null, which is why
    // callers test it.
    if (!settings)
        if (auto* panel = world().findObjectOfType<frontend::Settings>(true)) settings = panel->settingsGameObject;
    return settings.get();
}

void PauseMenu::Settings() {
    if (engine::GameObject* panel = settingsPanel()) panel->setActive(true);
    if (returnButton) returnButton->setActive(true);
    for (auto& b : buttons)
        if (b) b->setActive(false);
}

void PauseMenu::Achievements() {
    if (!achievements) return;
    achievements->gameObject().setActive(true);
    achievements->back_state = "pause";
    // Must be set before the object is switched off, because onDisable reads and clears it during
    // that call.
    toAchievements_ = true;
    gameObject().setActive(false);
}

void PauseMenu::Return() {
    // Closes both the settings and the console without asking which was open, so one button serves
    // both.
    if (engine::GameObject* panel = settingsPanel()) panel->setActive(false);
    if (returnButton) returnButton->setActive(false);
    if (consoleView) consoleView->setActive(false);
    for (auto& b : buttons)
        if (b) b->setActive(true);
}

// The view's own flag stays set when the menu is closed over an open console, so the menu itself
// must be showing too.
bool PauseMenu::consoleShown() const { return gameObject().activeInHierarchy() && consoleView && consoleView->activeSelf(); }

void PauseMenu::Exit() {
    engine::World& w = world();
    const auto* gm = w.findObjectOfType<GM>();
    auto* saveLoad = engine::findProvider<save::SaveLoadService>(w);
    // Save() stands last in the chain, so it is tried only when everything before it holds, and
    // the warning appears only for a save that was tried and failed. The scene changes in every
    // case.
    if (gm && gm->hard && saveLoad && saveLoad->getCanSave() && alive(w) && !saveLoad->Save())
        engine::logWarning("The game could not be saved on leaving; the last save is kept.");
    w.loadScene("MainMenu");
}

void PauseMenu::onEnable() {
    engine::World& w = world();
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    // Read before RunHiding() is called, so the refusal rests on the flag as it stood when the
    // menu was opened.
    const bool hiding = hub && hub->stopHiding;
    if (hub) hub->RunHiding();
    if (hiding) {
        // Refused: the close step runs, the game goes on.
        keptPaused_ = false;
        // No hold has been taken for this opening, so the release in onDisable has nothing to
        // undo.
        gameObject().setActive(false);
        return;
    }
    // Back from the achievements menu the game is still paused and held.
    if (std::exchange(keptPaused_, false)) return;
    engine::pauseAllSourcesExcept(w, kKeepsPlaying);
    if (input) input->setActive(false);
    w.setTimeScale(0);
    hold_.hold(w);
}

void PauseMenu::onDisable() {
    engine::World& w = world();
    // Clears "Saved" or a refusal, so the next opening starts with the plain word.
    label(save.get(), "Save", engine::Color::white());
    // Under the achievements menu the game stays as the pause menu left it.
    if (std::exchange(toAchievements_, false)) {
        // Hands the pause on to the next onEnable, which clears this flag and skips pausing a
        // second time.
        keptPaused_ = true;
        return;
    }
    w.setTimeScale(1);
    if (input) input->setActive(true);
    engine::resumeAllSourcesExcept(w, kKeepsPlaying);
    hold_.release(w);
}

}  // namespace frontend
