/*
 * Gives the template catalogue the sprite and picture name from an object's ItemScript, or nullopt
 * without one.
 */
#include "items/item_icon_port.hpp"

#include "items/item_script.hpp"

namespace items {

std::optional<content::ItemIconFields> ItemScriptIcons::read(const engine::GameObject& object) const {
    const auto* item = object.getComponent<ItemScript>();
    if (!item) return std::nullopt;
    return content::ItemIconFields{item->spr, item->img};
}

}  // namespace items
