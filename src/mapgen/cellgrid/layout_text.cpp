/*
 * Renders a grid or a finished layout as plain text, changing neither. The facility map indexes
 * the walk by cell, draws its glyphs from that index, then goes through the walk again for the
 * names. The glyphs and the legend line are separate literals and have to be kept in step by hand.
 */
#include "mapgen/cellgrid/layout_text.hpp"

#include <map>

#include "engine/platform/text.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {
namespace {

using engine::text::formatInt;

// Right-aligns: "7" at width 3 gets two leading spaces, while text already that wide passes
// through uncut.
std::string padded(const std::string& s, std::size_t width) { return s.size() >= width ? s : std::string(width - s.size(), ' ') + s; }

const char* zoneName(int zone) {
    switch (zone) {
        case kLightZone: return "light";
        case kHeavyZone: return "heavy";
        default: return "entrance";
    }
}

const char* shapeName(int shape) {
    switch (shape) {
        case ROOM1: return "dead end";
        case ROOM2: return "straight";
        case ROOM2C: return "corner";
        case ROOM3: return "three-way";
        default: return "four-way";
    }
}

// One glyph per planned room: its openings drawn as lines, where the turn is
// known before placement; a straight room whose turn a draw decides shows only its axis.
const char* glyph(const PlannedRoom& room, bool named) {
    // Tested before the shape, because planWalk gives checkpoints ROOM2 and they would come out as
    // straight rooms.
    if (room.checkpoint) return "#";
    if (room.shape == ROOM2) return (room.angle == 90 || room.angle == 270) ? (named ? "=" : "-") : (named ? "H" : "|");
    if (room.shape == ROOM4) return named ? "X" : "+";
    if (room.shape == ROOM1) return named ? "O" : "o";
    if (room.shape == ROOM3) return named ? "T" : "t";
    return named ? "C" : "c";
}

}  // namespace

std::string gridRows(const FacilityGrid& grid) {
    std::string out;
    for (int y = grid.height(); y >= 0; --y) {
        for (int x = 0; x <= grid.width(); ++x) {
            int v = grid.at(x, y);
            // The border value is tested before the digit range, as 255 would otherwise print as
            // '?', the mark for values of 10 and more.
            out += v == 0 ? '.' : v == FacilityGrid::kBorder ? '#' : v < 10 ? static_cast<char>('0' + v) : '?';
        }
        out += '\n';
    }
    return out;
}

std::string facilityMap(const FacilityLayout& layout) {
    const FacilityGrid& grid = layout.MapTemp;
    std::map<std::pair<int, int>, const PlannedRoom*> byCell;
    for (const PlannedRoom& room : layout.walk) byCell[{room.x, room.y}] = &room;

    std::string out = "Facility laid out from seed " + formatInt(layout.seed) + ", " + formatInt(grid.width()) + " by " +
                      formatInt(grid.height()) + " cells, " + formatInt(static_cast<long long>(layout.walk.size())) +
                      " rooms\n";
    out += "Rooms: o dead end, | - straight, c corner, t three-way, + four-way, # checkpoint; capitals are named\n\n";
    // Covers the rows and columns planWalk visits, so the outermost cells are left out: an 18 by
    // 18 grid shows rows 17 to 1 and columns 1 to 16.
    for (int y = grid.height() - 1; y >= 1; --y) {
        out += padded(formatInt(y), 3) + ' ' + zoneName(walkZoneOfRow(y, grid.height()))[0] + "  ";
        for (int x = 1; x <= grid.width() - 2; ++x) {
            auto it = byCell.find({x, y});
            out += it == byCell.end() ? "." : glyph(*it->second, it->second->name.has_value() && !it->second->checkpoint);
            out += ' ';
        }
        out += '\n';
    }
    out += "\nNamed rooms in walk order:\n";
    for (const PlannedRoom& room : layout.walk) {
        // Checkpoints carry a name too, so they are listed here although the map draws them as
        // '#'.
        if (!room.name) continue;
        out += "  (" + formatInt(room.x) + ", " + formatInt(room.y) + ") " + zoneName(room.zone) + ", " + shapeName(room.shape) +
               ": " + *room.name + '\n';
    }
    return out;
}

}  // namespace mapgen
