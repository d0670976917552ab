#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class World;
}

namespace frontend {

// What a screen over the game does to the player while it is up: the cursor
// is free for its buttons, and the player's first-person controller, which
// would take the mouse back at the first click and turn the view behind the
// screen, is switched off. Letting go gives both back as they were.
class PlayerHold {
public:
    void hold(engine::World& world);
    void release(engine::World& world);
    bool holding() const { return holding_; }

private:
    engine::Handle<engine::Component> controller_;
    bool holding_ = false;
    bool controllerWasEnabled_ = false;
    bool cursorWasLocked_ = false;
    bool cursorWasVisible_ = true;
};

}  // namespace frontend
