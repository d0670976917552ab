#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class PauseMenu;

// The pause menu's panel under `canvas`, hidden, with its buttons and the
// developer console; `input` is the on-screen controls it hides.
PauseMenu& createPausePanel(engine::GameObject& canvas, engine::GameObject* input);

}  // namespace frontend
