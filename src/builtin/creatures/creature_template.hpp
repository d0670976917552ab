#pragma once
// The creature templates: each model is one body mesh merged from its parts
// (the mesh whose drawing counts as being seen), with the collider, agent,
// sources, clips and behaviour its kind needs, and the saved identity and name
// marker every figure carries.
#include <string>
#include <vector>

#include "builtin/animations/animation_description.hpp"
#include "builtin/creatures/creature_description.hpp"
#include "builtin/description_builders.hpp"
#include "builtin/materials.hpp"
#include "builtin/rooms/room_template.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/template.hpp"

namespace builtin {

// One mesh of the parts, each part a sub-mesh of its own, its sizes and places
// divided by `scale`; the parts' materials in the same order.
struct MergedParts {
    engine::MeshPtr mesh;
    std::vector<engine::MaterialPtr> materials;
};
MergedParts mergeParts(const std::vector<PropSpec>& parts, float scale, MaterialLibrary& materials, PropMeshes& meshes,
                       const std::string& name);

// Null, with the reason, when the creature names a clip animations.json does not describe.
engine::TemplatePtr makeCreatureTemplate(const CreatureDescription& creature, const AnimationSet& animations,
                                         MaterialLibrary& materials, PropMeshes& meshes, std::string* error);

// The "creatures" kind: creatures.json. Listed after the rooms, whose capture
// room it fits out, and after the animations, whose clips it names.
bool buildCreatures(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

// The room template with what its creatures need added: the copies of `door`
// its kind places, and `creature`, the template it places or lets out.
engine::TemplatePtr withCreatureFitting(const engine::TemplatePtr& room, const RoomFittingDescription& fitting,
                                        const engine::TemplatePtr& door, const engine::TemplatePtr& creature,
                                        MaterialLibrary& materials, PropMeshes& meshes);

// The room template with the capture room's fittings and behaviour added.
engine::TemplatePtr withCaptureRoom(const engine::TemplatePtr& room, const CaptureRoomDescription& fittings,
                                    MaterialLibrary& materials, PropMeshes& meshes);

}  // namespace builtin
