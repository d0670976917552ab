#pragma once
#include <vector>

#include "builtin/animations/animation_description.hpp"
#include "builtin/description_builders.hpp"
#include "builtin/items/item_description.hpp"
#include "builtin/materials.hpp"
#include "builtin/rooms/room_template.hpp"
#include "engine/core/template.hpp"
#include "items/api/drink_cups.hpp"

namespace builtin {

// An item template: the root carries the item record, the saved identity, a
// body that rests where it is put until it is dropped, a box collider and the
// model; a cup also its liquid and its drink, a machine a sound source.
// `drinks` holds a cup's drink by name.
engine::TemplatePtr makeItemTemplate(const ItemDescription& item, MaterialLibrary& materials, PropMeshes& meshes,
                                     const std::vector<items::ZEV294CupsType>& drinks);

// The items kind and the drinks kind it takes the cups' drinks from (item_file.cpp).
bool buildDrinks(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);
bool buildItems(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

// An apparition's template: the bell's with the skinned body it is seen by,
// a glasses' entity, switched off until the glasses are put on, with its idle
// and attack clips, or an inhabitant of the other dimension with its walks.
engine::TemplatePtr makeApparitionTemplate(const ApparitionDescription& apparition, MaterialLibrary& materials,
                                           PropMeshes& meshes, const AnimationSet& animations);

}  // namespace builtin
