/*
 * Moves the chooser between its button container, the mods window with its back button, and the
 * loading text by switching objects on and off. An unset object is skipped.
 */
#include "frontend/startup/first_game_start.hpp"

#include "engine/core/world.hpp"
#include "engine/input/screen.hpp"
#include "frontend/scenes/scenes.hpp"

namespace frontend {

namespace {

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// The delayed call in Original finds LoadScene by this string, so both spellings must stay equal.
void FirstGameStart::describeMethods(engine::MethodTable& m) const { m.add("LoadScene", &FirstGameStart::LoadScene); }

void FirstGameStart::Original() {
    show(container, false);
    show(Loading, true);
    invoke("LoadScene", kLoadDelay);
}

void FirstGameStart::Mods() {
    show(container, false);
    show(ModsWindow, true);
    show(BackButton, true);
}

void FirstGameStart::Back() {
    show(ModsWindow, false);
    show(BackButton, false);
    show(container, true);
}

void FirstGameStart::LoadScene() { world().loadScene(kStartScene); }

void MiniSettings::ChangeSettings() {
    // Without a screen system the flag changes nothing; 0 lifts the cap.
    if (auto* screen = world().system<engine::Screen>()) screen->targetFrameRate = fps_60 ? 60 : 0;
}

}  // namespace frontend
