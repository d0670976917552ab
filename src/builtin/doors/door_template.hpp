#pragma once
#include "builtin/doors/door_description.hpp"
#include "builtin/materials.hpp"
#include "builtin/rooms/room_template.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/template.hpp"

namespace builtin {

// A generated door, built to stand at a door marker on the floor of an
// opening: a frame that fills the corridor's end, two leaves "Door1" and
// "Door2" that the controller's clips slide apart, a push button with its
// point on each side, the door's own sound source, its animator and a
// navigation obstacle. The root is scaled so that the obstacle's sizes and
// the clips' poses read in the door's own units.
engine::TemplatePtr makeDoorTemplate(const DoorDescription& door, engine::AnimatorControllerPtr controller,
                                     MaterialLibrary& materials, PropMeshes& meshes);
// The "doors" description builder (see description_builders.hpp).
bool buildDoors(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

inline constexpr float kDoorScale = 8.0f;
inline constexpr float kDoorWidth = 2.0f;  // the passage between the leaves' frame posts
inline constexpr float kDoorHeight = 2.8f;

}  // namespace builtin
