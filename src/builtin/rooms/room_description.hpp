#pragma once
// A room template as the assets describe it: its record, its floor plan, its
// lamps, props and markers. Coordinates are in the room's own space before it
// is turned: the cell spans -10.25..10.25 on x and z, the floor is at y 0.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/devices/device_description.hpp"
#include "builtin/description_json.hpp"
#include "engine/core/math.hpp"

namespace builtin {

// The surfaces and light colour a room takes unless it names its own.
struct RoomStyle {
    std::string floor, wall, lowerWall, ceiling;  // picture names
    engine::Color light{1, 0.95f, 0.85f, 1};
    std::string sound;  // the music entry asked for on entry
};

// A part of the floor plan: a rectangle with its own ceiling height.
struct FloorArea {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    float height = 4;
};

// A lamp on the ceiling above a point of the floor.
struct LampSpec {
    float x = 0, z = 0;
    engine::Color color;
    float intensity = 1;
    float range = 10;
};

enum class PropShape { Box, Cylinder };

struct PropSpec {
    std::string name;
    PropShape shape = PropShape::Box;
    engine::Vec3 at;  // the centre
    engine::Vec3 size{1, 1, 1};
    float turn = 0;       // degrees about the vertical
    std::string texture;  // empty: plain colour
    engine::Color color = engine::Color::white();
    engine::Color emission = engine::Color::clear();
    bool solid = true;  // gets a collider
};

struct MarkerSpec {
    std::string name;
    std::string tag;  // empty: untagged
    engine::Vec3 at;
    float turn = 0;
};

struct RoomDescription {
    std::string name;  // template name, tag and room name
    int shape = 0;     // shape code of the generator
    std::array<int, 4> zones{};
    int commonness = 0;
    bool spawnOnce = false;
    bool large = false;
    bool disableOverlapCheck = false;
    // The entry trigger's values.
    std::string ambienceRoomName;
    int ambienceZone = 0;  // 0 light, 1 heavy, 2 entrance
    std::string sound;

    RoomStyle style;
    std::vector<FloorArea> areas;
    std::vector<LampSpec> lamps;  // empty: lamps along the corridors and in the middle
    std::vector<PropSpec> props;
    std::vector<MarkerSpec> markers;
    std::vector<DeviceSpec> devices;
    std::string doorMarker = "Door1Spawn";  // empty: no doors (a room off the grid)
};

// Styles by name, from the styles file.
using RoomStyles = std::map<std::string, RoomStyle, std::less<>>;

std::optional<RoomStyles> parseRoomStyles(std::string_view json, std::string* error);
// One room, or {"rooms": [...]}; none with the reason for anything malformed,
// out of range or naming an unknown shape or style.
std::optional<std::vector<RoomDescription>> parseRoomFile(std::string_view json, const RoomStyles& styles,
                                                          std::string* error);

// A prop: {"name", "shape", "at", "size", "turn", "texture", "color", "emission", "solid"}.
void readProp(DescriptionReader& r, const nlohmann::json& j, PropSpec& prop, const std::string& where);

// Shape codes by the names descriptions use ("deadend", "straight", "corner", "threeway", "fourway").
int shapeOfName(std::string_view name);

}  // namespace builtin
