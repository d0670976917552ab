#pragma once
#include <map>
#include <string>
#include <vector>

#include "builtin/items/item_description.hpp"
#include "engine/core/template.hpp"

namespace builtin {

// What a room is fitted out with: its items and apparitions by name (items lie
// in the room's group of start items, which a restored save removes), and the
// door its keycard doors are copies of.
struct RoomFittings {
    struct Fitting {
        engine::TemplatePtr templ;
        bool startItem = true;
    };
    std::map<std::string, Fitting, std::less<>> byName;
    engine::TemplatePtr door;
};

// The room built as before, with the placement's items and keycard doors in it.
engine::TemplatePtr withFittings(const engine::TemplatePtr& room, const RoomPlacement& placement,
                                 const RoomFittings& fittings);

}  // namespace builtin
