#pragma once
// The item record belongs to the inventory; the template catalogue reads an
// item's icon through this port, which the inventory provides on the world.
#include <optional>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/game_object.hpp"

namespace content {

struct ItemIconFields {
    engine::SpritePtr spr;  // the built-in inventory icon
    std::string img;        // the name, or part of the name, of the icon's texture in a mod
};

class ItemIconPort {
public:
    virtual ~ItemIconPort() = default;
    // The icon fields of the object's item record; none when it carries no record.
    virtual std::optional<ItemIconFields> read(const engine::GameObject& object) const = 0;
};

}  // namespace content
