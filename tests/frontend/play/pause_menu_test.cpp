// The pause menu: the save rules of the three difficulties, what opening and
// closing it do to time, sound, the controls and the player, the refusal to a
// player hiding from a creature, and its keys.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/graphic.hpp"
#include "play_scene.hpp"

namespace {

using engine::KeyCode;
using playtest::PlayScene;

// Opens the pause menu by key, touch or the menu's own methods in a fresh PlayScene, then checks
// the world around it. Most state is set before the opening key press, since opening is what
// freezes time, sound and controls, and Resume, Load and Exit are what release them. Saving is
// tested through a fake save that counts its calls, so a refusal shows both in the label and in an
// unchanged count. Closing behaves differently depending on whether the menu or the console was
// opened first.
enum class Difficulty { Safe, Euclid, Keter };
// Which way the save is asked for: Own is the menu's Save with its own label, Monitor is
// SaveMonitor with the label set in saveMonitor.
enum class Button { Own, Monitor };

TEST(PauseMenuSave, FollowsTheDifficultyThenTheLifeThenTheSaveFlagThenTheWrite) {
    struct Row {
        Difficulty difficulty;
        Button button;
        float bloodloss;
        bool canSave;
        bool saveCode;    // the save is in the game at all
        bool writeFails;
        const char* label;
        bool success;
    };
    // The menu's own button saves on Safe alone and the monitor on Euclid alone; Keter refuses
    // both. Later rows stay on Safe to get past that first check. Blood loss of 100 counts as dead
    // and 99.9 does not, and since both rows also forbid saving, the differing labels prove that
    // death is checked before the flag. A missing save and a failed write give the same refusal as
    // the flag.
    const Row rows[] = {
        {Difficulty::Safe, Button::Own, 0, true, true, false, "Saved", true},
        {Difficulty::Euclid, Button::Own, 0, true, true, false, "You cant save", false},
        {Difficulty::Keter, Button::Own, 0, true, true, false, "You cant save", false},
        {Difficulty::Euclid, Button::Monitor, 0, true, true, false, "Saved", true},
        {Difficulty::Safe, Button::Monitor, 0, true, true, false, "You cant save", false},
        {Difficulty::Keter, Button::Monitor, 0, true, true, false, "You cant save", false},
        {Difficulty::Safe, Button::Own, 100, false, true, false, "You died", false},  // death before the flag
        {Difficulty::Safe, Button::Own, 99.9f, false, true, false, "Can't save now", false},
        {Difficulty::Safe, Button::Own, 0, true, false, false, "Can't save now", false},
        {Difficulty::Safe, Button::Own, 0, true, true, true, "Can't save now", false},
    };
    for (const Row& r : rows) {
        PlayScene p;
        p.gm->easy = r.difficulty == Difficulty::Safe;
        p.gm->normal = r.difficulty == Difficulty::Euclid;
        p.gm->hard = r.difficulty == Difficulty::Keter;
        p.s.player.health->Bloodloss = r.bloodloss;
        p.save->canSave = r.canSave;
        p.save->writeFails = r.writeFails;
        if (!r.saveCode) {
            p.s.world.destroy(*p.save);
            // A frame for the destroyed save to leave the world, so the menu really finds none.
            p.step();
        }
        auto& monitorLabel = p.s.world.createObject("SaveMonitorLabel").addComponent<engine::ui::Text>();
        // Connected before the menu opens, because SaveMonitor writes its answer to this label and
        // not to the menu's own.
        p.screens.pause->saveMonitor = &monitorLabel;
        p.press(KeyCode::Escape);
        engine::ui::Text& label = r.button == Button::Own ? *p.screens.pause->save : monitorLabel;
        r.button == Button::Own ? p.screens.pause->Save() : p.screens.pause->SaveMonitor();
        EXPECT_EQ(label.text, r.label) << r.label;
        EXPECT_EQ(label.color, r.success ? frontend::PauseMenu::kSuccess : frontend::PauseMenu::kRefusal) << r.label;
        // Without save code the object behind p.save has been destroyed, so its counter must not
        // be read.
        if (r.saveCode) {
            EXPECT_EQ(p.save->saves, r.success ? 1 : 0) << r.label;
        }
    }
}

TEST(PauseMenuSave, SavesAsOftenAsAskedAndTheNextOpeningShowsSaveAgain) {
    PlayScene p;
    p.gm->easy = true;
    p.press(KeyCode::Escape);
    p.screens.pause->Save();
    p.screens.pause->Save();
    // Two requests give two writes: a successful save does not block the next one.
    EXPECT_EQ(p.save->saves, 2);
    p.save->canSave = false;
    p.screens.pause->Save();
    EXPECT_EQ(p.screens.pause->save->text, "Can't save now");
    p.screens.pause->Resume();
    p.press(KeyCode::Escape);
    // The refusal from the last opening must not linger: both the wording and the colour are
    // reset.
    EXPECT_EQ(p.screens.pause->save->text, "Save");
    EXPECT_EQ(p.screens.pause->save->color, engine::Color::white());
}

TEST(PauseMenu, FreezesTheGameItsSoundButTheRadioAndThePlayerUntilItCloses) {
    PlayScene p;
    engine::World& w = p.s.world;
    auto& hum = w.createObject("Hum").addComponent<engine::AudioSource>();
    auto& radio = w.createObject("RadioObj").addComponent<engine::AudioSource>();
    // Both sources get the same clip and are started alike; they differ just in the object they
    // sit on, so the name RadioObj is what separates the radio from the hum here.
    for (engine::AudioSource* source : {&hum, &radio}) {
        source->setClip(worldtest::clip("Loop", 30));
        source->play();
    }
    auto& blink = p.s.player.object->addComponent<testkit::FakeBlink>();
    // Locked beforehand so that the test can see the menu release the cursor and Resume lock it
    // again.
    p.input->setCursorLocked(true);
    p.press(KeyCode::Escape);
    EXPECT_TRUE(p.pausePanel().activeSelf());
    EXPECT_EQ(p.timeScale(), 0);
    EXPECT_TRUE(hum.isPaused());
    EXPECT_TRUE(radio.isPlaying());
    EXPECT_FALSE(p.hud.input->activeSelf());
    EXPECT_FALSE(p.controller->enabled());
    EXPECT_FALSE(blink.enabled());  // a blank typed into the console shuts no eyes
    EXPECT_FALSE(p.input->cursorLocked());
    const double frozenAt = w.time().time;
    // A frame still runs while paused, but at time scale 0 it adds nothing to the game's clock.
    p.step();
    EXPECT_EQ(w.time().time, frozenAt);

    p.screens.pause->Resume();
    EXPECT_FALSE(p.pausePanel().activeSelf());
    EXPECT_EQ(p.timeScale(), 1);
    EXPECT_TRUE(hum.isPlaying());
    EXPECT_TRUE(p.hud.input->activeSelf());
    EXPECT_TRUE(p.controller->enabled());
    EXPECT_TRUE(blink.enabled());
    EXPECT_TRUE(p.input->cursorLocked());
}

TEST(PauseMenu, IsRefusedOnceToAPlayerWhoHidFromACreatureInIt) {
    PlayScene p;
    p.s.hub->stopHiding = true;
    p.press(KeyCode::Escape);
    EXPECT_FALSE(p.pausePanel().activeSelf());
    EXPECT_EQ(p.timeScale(), 1);
    EXPECT_EQ(p.s.shown(), "STOP HIDING");
    EXPECT_TRUE(p.controller->enabled());
    // The first press used up the flag, with nothing in the test clearing it, so this one opens
    // the menu as usual.
    p.press(KeyCode::Escape);
    EXPECT_TRUE(p.pausePanel().activeSelf());
    EXPECT_EQ(p.timeScale(), 0);
}

TEST(PauseMenu, ExitSavesOnKeterOnlyForALivingPlayerAllowedToSave) {
    struct Row {
        bool hard;
        float bloodloss;
        bool canSave;
        int saves;
    };
    // Only the first row meets all three conditions. Each of the others breaks one: death at 100
    // blood loss, saving not allowed, or a difficulty other than Keter. The exit to the main menu
    // happens in every row, saved or not.
    const Row rows[] = {{true, 0, true, 1}, {true, 100, true, 0}, {true, 0, false, 0}, {false, 0, true, 0}};
    for (const Row& r : rows) {
        PlayScene p;
        p.gm->hard = r.hard;
        p.gm->easy = !r.hard;
        p.s.player.health->Bloodloss = r.bloodloss;
        p.save->canSave = r.canSave;
        p.press(KeyCode::Escape);
        p.screens.pause->Exit();
        EXPECT_EQ(p.save->saves, r.saves);
        EXPECT_EQ(p.s.world.pendingScene(), "MainMenu");
        // Leaving the scene closes the menu, so the main menu runs at full speed.
        p.step();
        EXPECT_EQ(p.timeScale(), 1);
    }
}

// The menu passes the request on once and closes itself, so the loaded game does not start frozen.
TEST(PauseMenu, LoadAsksTheSaveAndCloses) {
    PlayScene p;
    p.press(KeyCode::Escape);
    p.screens.pause->Load();
    EXPECT_EQ(p.save->loads, 1);
    EXPECT_FALSE(p.pausePanel().activeSelf());
    EXPECT_EQ(p.timeScale(), 1);
}

TEST(PauseMenu, TheConsoleKeyOpensTheConsoleInTheFrozenMenuAndClosesWhatItOpened) {
    PlayScene p;
    frontend::PauseMenu& menu = *p.screens.pause;
    // From the running game the key opens the menu and the console in one go. The menu's buttons
    // make way for the return button, and the second press closes both, as the key had opened
    // both.
    p.press(KeyCode::F3);
    EXPECT_TRUE(menu.consoleShown());
    EXPECT_EQ(p.timeScale(), 0);
    EXPECT_FALSE(menu.buttons.front()->activeSelf());
    EXPECT_TRUE(menu.returnButton->activeSelf());
    p.press(KeyCode::F3);
    EXPECT_FALSE(p.pausePanel().activeSelf());
    EXPECT_EQ(p.timeScale(), 1);

    // Opened from the menu, the console closes back into it, the game still frozen.
    p.press(KeyCode::Escape);
    menu.Console();
    // A few frozen frames with the console open, to show that the game does not start running
    // underneath it.
    for (int i = 0; i < 3; ++i) p.step();
    EXPECT_EQ(p.timeScale(), 0);
    p.press(KeyCode::F3);
    EXPECT_FALSE(menu.consoleShown());
    EXPECT_TRUE(p.pausePanel().activeSelf());
    EXPECT_TRUE(menu.buttons.front()->activeSelf());
    EXPECT_EQ(p.timeScale(), 0);
}

TEST(PauseMenu, NeitherKeyOpensAnythingOverTheDeathScreen) {
    PlayScene p;
    p.screens.death->Show("Dead.");
    // The death screen has already set the time scale to 0. A menu that opened and closed here
    // would set it back to 1 and let the game run on behind the death screen.
    p.press(KeyCode::Escape);
    p.press(KeyCode::F3);
    EXPECT_FALSE(p.pausePanel().activeSelf());
    EXPECT_EQ(p.timeScale(), 0);
}

TEST(PauseMenu, TheOnScreenControlsPressItsKeys) {
    PlayScene p;
    // The control's place is given as a fraction of this screen size, 0.95 of 1280 and 0.91 of
    // 720, which is about (1216, 655). Height counts from the bottom, so 0.91 is near the top.
    const engine::Vec2 screen{1280, 720};
    // The pause control's middle, in the upper right.
    const engine::Vec2 at{0.95f * screen.x, 0.91f * screen.y};
    // The touch is held over one step and released before the next, giving a single press. The
    // panel must still be open after the release, so letting go does not close it again.
    p.input->beginTouch(1, at);
    p.step();
    p.input->endTouch(1, at);
    p.step();
    EXPECT_TRUE(p.pausePanel().activeSelf());
}

}  // namespace
