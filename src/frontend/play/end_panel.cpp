/*
 * Builds the end screen's objects and gives an EndScreen the handles it works through. The
 * component and its audio source sit on the root, which stays active, while the panel and the menu
 * are hidden separately because EndScreen reveals them at different moments. The statistics text
 * carries the placeholders that EndScreen::ShowStatistics replaces, so the words must match there.
 */
#include "frontend/play/end_panel.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/end_screen.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace frontend {

// Objects, achievements and clips are not set here. EndScreen tests the two handles before use, so
// the achievements button does nothing until its browser is assigned.
EndScreen& createEndPanel(engine::GameObject& canvas, engine::GameObject* rooms, engine::GameObject* input) {
    engine::GameObject& root = engine::ui::createRect(canvas, "EndScreen", {0, 0}, {0, 0}).gameObject();
    root.getComponent<engine::ui::RectTransform>()->stretchToParent();
    auto& screen = root.addComponent<EndScreen>();
    screen.endSound = &root.addComponent<engine::AudioSource>();
    screen.rooms = rooms;
    screen.input = input;

    engine::ui::Image& back = backdrop(root, "ES", {0, 0, 0, 1});
    engine::GameObject& panel = back.gameObject();
    screen.ES = &panel;
    screen.art.pauseMenu = &back;
    screen.Text = &lightText(panel, "Text",
                             "THE END\n\nRooms found: ROOM_COUNT\nItems refined: REFINED_COUNT\n"
                             "Achievements: ACHIEVEMENTS_UNLOCKED of ALL_ACHIEVEMENTS",
                             {0, 80}, {800, 260}, 22);
    engine::GameObject& menu = engine::ui::createRect(panel, "Menu", {0, -160}, {300, 60}).gameObject();
    // The way on from the end of a run.
    auto& leave = screenButton(menu, "MainMenuButton", "Main menu", {0, 0}, [&world = canvas.world()] {
        // Sets the normal time scale before leaving, whatever scale was in force when the button
        // was pressed.
        world.setTimeScale(1);
        world.loadScene("MainMenu");
    });
    engine::Handle<EndScreen> target = &screen;
    auto& browse = screenButton(menu, "AchievementsButton", "Achievements", {0, -56}, [target] {
        if (target) target->Achievements();
    });
    // The button images and the backdrop are recorded in art, which Show passes to applyModArt.
    screen.art.menuBlack = {leave.gameObject().getComponent<engine::ui::Image>(),
                            browse.gameObject().getComponent<engine::ui::Image>()};
    screen.Menu = &menu;
    // The menu needs its own hiding; otherwise it would appear with the panel, before the
    // statistics are ready.
    menu.setActive(false);
    panel.setActive(false);
    return screen;
}

}  // namespace frontend
