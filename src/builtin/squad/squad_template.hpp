#pragma once
// The squad's templates: the single soldier, the squad of several, the exit's
// helicopter; and rooms fitted with their patrol markers.
#include <string>

#include "builtin/animations/animation_description.hpp"
#include "builtin/description_builders.hpp"
#include "builtin/materials.hpp"
#include "builtin/rooms/room_template.hpp"
#include "builtin/squad/squad_description.hpp"
#include "engine/core/template.hpp"

namespace builtin {

struct SquadTemplates {
    engine::TemplatePtr soldier, squad, helicopter;
};

// None, with the reason, when the soldier names a clip animations.json does not describe.
std::optional<SquadTemplates> makeSquadTemplates(const SquadFile& file, const AnimationSet& animations,
                                                 MaterialLibrary& materials, PropMeshes& meshes, std::string* error);

// The room template with markers at the points.
engine::TemplatePtr withWayPoints(const engine::TemplatePtr& room, const WayPointGroup& group);

// The "squad" kind: squad.json. Listed after the rooms, whose markers it adds,
// and after the animations, whose clips it names.
bool buildSquad(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

}  // namespace builtin
