#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class World;
}

namespace frontend {

// What a screen over the game does to the player while it is up: the cursor
// is free for its buttons, and the player's components that read the keys
// are switched off: the first-person controller, which would take the mouse
// back at the first click and turn the view behind the screen, and the blink,
// which would shut the eyes at every blank typed into the console. Letting go
// gives everything back as it was.
class PlayerHold {
public:
    void hold(engine::World& world);
    void release(engine::World& world);
    bool holding() const { return holding_; }

private:
    struct Held {
        engine::Handle<engine::Component> component;
        bool wasEnabled = false;
    };
    Held controller_, blink_;
    bool holding_ = false;
    bool cursorWasLocked_ = false;
    bool cursorWasVisible_ = true;
};

}  // namespace frontend
