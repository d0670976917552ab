#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class EndScreen;

// The end screen under `canvas`: its component on an object that stays shown,
// so the endings find it, with its panel and end menu hidden below it.
// `rooms` is what goes dark (the facility), `input` the on-screen controls.
EndScreen& createEndPanel(engine::GameObject& canvas, engine::GameObject* rooms, engine::GameObject* input);

}  // namespace frontend
