#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class DieScreen;

// The death screen under `canvas`: its component on an object that stays
// shown, so the health finds it, and its panel hidden below it.
DieScreen& createDiePanel(engine::GameObject& canvas, engine::GameObject* input);

}  // namespace frontend
