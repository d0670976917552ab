#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/core/random.hpp"
#include "mapgen/cellgrid/rooms.hpp"

namespace mapgen {

// A room name as the by-name pick compares it: spaces removed, ASCII lower case.
std::string roomNameKey(std::string_view name);

// The weighted roll over windows of the given widths, in order: the window that
// takes `roll` (running sum C with C - width < roll <= C), or -1 when none does.
int windowOfRoll(std::span<const int> widths, long long roll);

// The room templates of the template catalogue, read once through their prototypes.
class RoomCatalogue {
public:
    struct Entry {
        engine::TemplatePtr templ;
        std::string tag;
        std::string key;       // roomNameKey(tag)
        const Rooms* record;   // on the prototype; none for objects without one
    };

    RoomCatalogue() = default;
    RoomCatalogue(engine::World& world, const std::vector<engine::TemplatePtr>& objects);

    // The first room template whose tag matches the name. Objects without a room
    // record are passed over, with a log line, since no room can be placed from them.
    const Entry* byName(std::string_view name) const;
    // One draw over the templates fit for the zone number and shape; none (after
    // the draw) when no template fits.
    const Entry* weighted(int zone, int shape, engine::Random& random) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace mapgen
