// The console's view: what a submitted line leaves in the field and in the
// scrollback, and that using the console at all marks the game.
#include <gtest/gtest.h>

#include "console_scene.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/console/console_panel.hpp"
#include "frontend/console/console_view.hpp"

namespace {

// Drives the view as a player would, through the UI system, and reads the results from its
// widgets. The interpreter in ConsoleScene is a separate one, so lines submitted here don't appear
// in its log.
struct ViewScene {
    consoletest::ConsoleScene c;
    engine::ui::UiSystem* ui = nullptr;
    frontend::ConsoleView* view = nullptr;

    ViewScene() {
        engine::World& w = c.s.world;
        w.provide<frontend::ConsoleCommands>(consoletest::frontendWords());
        ui = &w.addSystem<engine::ui::UiSystem>(w);
        auto& canvas = engine::ui::createCanvas(w, "Canvas").gameObject();
        view = &frontend::createConsolePanel(canvas);
        show(true);
    }
    void show(bool on) {
        view->gameObject().setActive(on);
        // The step gives the view a frame to respond to being shown or hidden before a test types
        // or checks.
        c.s.world.step(engine::World::kHeadlessStep);
    }
    void submit(const std::string& line) {
        // The text is added to what the field already holds, which is how " 914" after a refused
        // "teleport" becomes "teleport 914".
        ui->typeText(line);
        ui->submit();
    }
    std::string field() const { return view->inputField->text(); }
    std::string shown() const { return view->logTextArea->text; }
};

TEST(ConsoleView, AnySubmittedLineMarksTheGameAndAFailedOneStaysForCorrecting) {
    ViewScene v;
    EXPECT_EQ(v.shown(), "");
    EXPECT_TRUE(v.view->inputField->isFocused());
    EXPECT_FALSE(v.c.state->console_used);

    // Even an empty line counts as using the console, although no command runs. It is echoed as "$
    // " with nothing behind it.
    v.submit("");
    EXPECT_TRUE(v.c.state->console_used);
    EXPECT_EQ(v.shown(), "$ \nUnable to process command ''");

    v.submit("teleport");
    // A refusal keeps both the text and the focus, so the player can go on typing at once.
    EXPECT_EQ(v.field(), "teleport");
    EXPECT_TRUE(v.view->inputField->isFocused());

    v.submit(" 914");  // typed onto what stayed
    EXPECT_EQ(v.field(), "");
    EXPECT_EQ(v.shown(), "$ \nUnable to process command ''\n$ teleport\nType a room name after the command.\n"
                         "$ teleport 914\nRoom not found.");
    // An unknown command is not a refusal, so the field is cleared just as after a command that
    // worked.
    v.submit("nonsense");
    EXPECT_EQ(v.field(), "");
}

TEST(ConsoleView, HidingAndShowingKeepsTheScrollbackAndANewViewStartsEmpty) {
    ViewScene v;
    v.submit("itemlist");
    const std::string before = v.shown();
    v.show(false);
    EXPECT_FALSE(v.view->viewContainer->activeInHierarchy());
    v.show(true);
    EXPECT_TRUE(v.view->viewContainer->activeSelf());
    EXPECT_EQ(v.shown(), before);
    // A further command after the view is back shows that it still follows the log and isn't just
    // displaying old text.
    v.submit("npclist");
    EXPECT_NE(v.shown(), before);

    // A second scene has its own world, so nothing of the first scrollback may turn up in it.
    ViewScene fresh;
    EXPECT_EQ(fresh.shown(), "");
}

}  // namespace
