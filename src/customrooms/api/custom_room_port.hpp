#pragma once
// The custom rooms read from room files belong to the custom-room loader; the
// template catalogue takes them through this port, which the loader provides
// on the world.
#include <optional>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/core/world.hpp"

namespace content {

class CustomRoomPort {
public:
    virtual ~CustomRoomPort() = default;
    // One template per room file, in the loader's order, each named after its
    // file without ".rt"; none when no loader is in the scene.
    virtual std::optional<std::vector<engine::TemplatePtr>> rooms(engine::World& world) const = 0;
};

}  // namespace content
