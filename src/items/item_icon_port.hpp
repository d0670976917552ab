#pragma once
#include "items/api/item_icon_port.hpp"

namespace items {

// Reads an item template's icon for the template catalogue from its item record.
class ItemScriptIcons : public content::ItemIconPort {
public:
    std::optional<content::ItemIconFields> read(const engine::GameObject& object) const override;
};

}  // namespace items
