#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace frontend {

// The keys of the pause menu, on the play screen: Escape opens the menu, F3
// opens the console in it and closes it again (the on-screen controls map to
// the same keys). Neither opens anything over the death screen, whose own
// buttons are the only ways on from there.
class PauseButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> PauseMenu;
    engine::Handle<engine::GameObject> deathScreen;

    void update() override;

private:
    void toggleConsole();
    // The console key opened the menu, so the same key closes it.
    bool openedForConsole_ = false;
};

}  // namespace frontend
