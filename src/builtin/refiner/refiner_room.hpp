#pragma once
#include "builtin/materials.hpp"
#include "builtin/refiner/refiner_description.hpp"
#include "builtin/rooms/room_template.hpp"
#include "engine/core/template.hpp"

namespace builtin {

// The room built as before, with the refining machine in it: the intake booth
// carrying the controller on its volume, the output booth with its output
// point, both shut by copies of `door` without buttons (the machine works them),
// the knob and the key, and the volume in front of the panel with the control ray.
engine::TemplatePtr withRefiner(const engine::TemplatePtr& room, const RefinerDescription& machine,
                                const engine::TemplatePtr& door, MaterialLibrary& materials, PropMeshes& meshes);

// The "refiner" description builder (see description_builders.hpp).
bool buildRefiner(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

}  // namespace builtin
