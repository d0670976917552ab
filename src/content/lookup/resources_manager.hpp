#pragma once
#include <string_view>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

namespace content {

// The catalogue of every template the game spawns or inspects by name: items,
// rooms, creatures, the player. Found by its type. Entries are read through the
// template's prototype; the catalogue owns none of them.
class ResourcesManager : public engine::Component {
public:
    std::vector<engine::TemplatePtr> Objects;

    // The first entry whose name equals the name, ignoring ASCII case.
    engine::TemplatePtr GetObject(std::string_view name) const;
    // The inventory icon of the first item entry named exactly so: the built-in
    // icon with the built-in content set, else a new sprite over the mod's texture.
    engine::SpritePtr GetSprite(std::string_view name) const;
    // Puts each custom room in place of the built-in rooms of its name, giving a
    // custom room without a room record the built-in room's record and tag.
    void LoadRooms();
};

}  // namespace content
