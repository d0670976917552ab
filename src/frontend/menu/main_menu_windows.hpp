#pragma once
// The windows of the main menu, each built into its own dark rectangle.
#include "engine/core/template.hpp"

namespace engine {
class GameObject;
}

namespace frontend {

class GameStart;

// A dark window of the menu, hidden, with its title.
engine::GameObject& menuWindow(engine::GameObject& canvas, const char* name, const char* title);

void buildNewGameWindow(engine::GameObject& window, GameStart& menu);
void buildSavedGamesWindow(engine::GameObject& window, GameStart& menu);
void buildCreditsWindow(engine::GameObject& window);
// The online mod browser, listing the repository's mods with a Play button each.
void buildModBrowser(engine::GameObject& window);
void buildModsWindow(engine::GameObject& window, GameStart& menu);
// The wait notice, the question window, the new-version and change-notes windows.
void buildNotices(engine::GameObject& canvas, GameStart& menu);

// One saved game's entry in the list.
engine::TemplatePtr savedGameEntry();

}  // namespace frontend
