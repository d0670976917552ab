#pragma once
#include "frontend/scenes/scenes.hpp"

namespace engine {
class World;
}

namespace customrooms {

// The map editor's scene, "MapEditor": a camera over the grid, the catalogue,
// the editor with its marker, and its buttons.
void registerEditorScene(engine::World& world);
// The main menu's way into the editor.
void addMapEditorButton(engine::World& world);

}  // namespace customrooms
