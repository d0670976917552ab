/*
 * Registers the custom-room parts under their scene names; both room-loading scenes share one
 * function, addRoomLoader.
 */
#include "customrooms/game_scene_parts.hpp"

#include "customrooms/editor/editor_scene.hpp"
#include "customrooms/room_loader.hpp"

namespace customrooms {

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("room loader", {"RoomsLoad", addRoomLoader});
    parts.add("room loader of a mod", {"RoomsLoadMod", addRoomLoader});
    parts.add("map editor button", {"MainMenu", addMapEditorButton});
}

}  // namespace customrooms
