/*
 * Reads room styles and room descriptions from JSON. The styles come first, because parseRoomFile
 * copies a named style into a room and then lays the room's own keys over it. Faults go to one
 * DescriptionReader for each text: some end the reading at once, others let it go on, but a single
 * one makes the whole text yield nothing. Values a room leaves out are derived from those read
 * before them, so the order of steps in readRoom matters.
 */
#include "builtin/rooms/room_description.hpp"

#include <cmath>

#include "builtin/description_json.hpp"
#include "engine/platform/json.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr float kHalfCell = 10.25f;
constexpr std::size_t kMaxRooms = 256;

// Used both for an entry of the styles file and for a room that already holds a style; the second
// use relies on absent keys leaving their fields as they were.
void readStyle(DescriptionReader& r, const Json& j, RoomStyle& style, const std::string& where) {
    r.text(j, "floor", style.floor, where);
    r.text(j, "wall", style.wall, where);
    r.text(j, "lowerWall", style.lowerWall, where);
    r.text(j, "ceiling", style.ceiling, where);
    r.colour(j, "light", style.light, where);
    r.text(j, "sound", style.sound, where);
}

// A point on the floor as [x, z], inside the cell.
bool readFloorPoint(DescriptionReader& r, const Json& j, const char* key, engine::Vec3& out, const std::string& where) {
    // A missing key becomes a null value, which fails the array test, so absence and a wrong form
    // get the same message.
    const Json& v = j.contains(key) ? j[key] : Json();
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return r.fail(where, std::string(key) + " is not [x, z]");
    out = {v[0].get<float>(), 0, v[1].get<float>()};
    // Written as a negated test so that NaN fails too. The edge itself is allowed: 10.25 passes,
    // 10.3 does not.
    if (!(std::fabs(out.x) <= kHalfCell && std::fabs(out.z) <= kHalfCell))
        return r.fail(where, std::string(key) + " lies outside the cell");
    return true;
}

// The caller sets area.height beforehand, as the value for an area that names no height.
void readArea(DescriptionReader& r, const Json& j, FloorArea& area, const std::string& where) {
    engine::Vec3 lo, hi;
    if (!j.contains("min") || !j.contains("max")) {
        r.fail(where, "an area needs min and max");
        return;
    }
    if (!readFloorPoint(r, j, "min", lo, where) || !readFloorPoint(r, j, "max", hi, where)) return;
    // Both axes must grow: min [0, 0] with max [5, 0] is a line without floor and is refused.
    if (!(lo.x < hi.x && lo.z < hi.z)) {
        r.fail(where, "an area's min is not below its max");
        return;
    }
    // The assignment replaces the whole struct, so the preset height is passed through it before
    // the file's own is read.
    area = {lo.x, lo.z, hi.x, hi.z, area.height};
    r.number(j, "height", area.height, 2.0f, 16.0f, where);
}


// Returns early on faults such as a missing name or an unknown shape or style; smaller ones are
// only recorded, and the last line turns them into false.
bool readRoom(DescriptionReader& r, const Json& j, const RoomStyles& styles, RoomDescription& room) {
    if (!j.is_object()) return r.fail("rooms", "a room is not an object");
    r.text(j, "name", room.name, "room");
    if (room.name.empty()) return r.fail("room", "a room has no name");
    const std::string where = "room " + room.name;
    std::string shape;
    r.text(j, "shape", shape, where);
    room.shape = shapeOfName(shape);
    if (room.shape == 0) return r.fail(where, "unknown shape '" + shape + "'");
    // The cap of 4 equals the length of room.zones, which the index below must not pass. Slots not
    // named stay 0: [2, 3] gives 2, 3, 0, 0.
    const Json* zones = r.list(j, "zones", 4, where);
    for (std::size_t i = 0; i < zones->size(); ++i) {
        const auto zone = wholeNumberOf((*zones)[i]);
        if (!zone || *zone < 1 || *zone > 3) return r.fail(where, "a zone is not 1, 2 or 3");
        room.zones[i] = static_cast<int>(*zone);
    }
    r.integer(j, "commonness", room.commonness, 0, 1000, where);
    r.flag(j, "spawnOnce", room.spawnOnce, where);
    r.flag(j, "large", room.large, where);
    r.flag(j, "disableOverlapCheck", room.disableOverlapCheck, where);

    std::string styleName;
    r.text(j, "style", styleName, where);
    if (!styleName.empty()) {
        auto style = styles.find(styleName);
        if (style == styles.end()) return r.fail(where, "unknown style '" + styleName + "'");
        // Copied whole, so it must come before the room's own keys are read; a room without a
        // style name starts from RoomStyle's defaults.
        room.style = style->second;
    }
    readStyle(r, j, room.style, where);

    // Defaults for the entry trigger, which the ambience object may replace. Zones count from 1
    // and ambience zones from 0, so a first zone of 2 gives 1, and a room without zones gets 0.
    // The sound is taken after the room's own keys have been laid over the style.
    room.ambienceRoomName = room.name;
    room.ambienceZone = room.zones[0] > 0 ? room.zones[0] - 1 : 0;
    room.sound = room.style.sound;
    if (j.contains("ambience")) {
        const Json& a = j["ambience"];
        if (!a.is_object()) return r.fail(where, "ambience is not an object");
        r.text(a, "roomName", room.ambienceRoomName, where);
        r.integer(a, "zone", room.ambienceZone, 0, 2, where);
        r.text(a, "sound", room.sound, where);
    }

    float height = 4;  // of every area that names none
    r.number(j, "height", height, 2.0f, 16.0f, where);
    const Json* areas = r.list(j, "areas", 16, where);
    for (const Json& a : *areas) {
        FloorArea& area = room.areas.emplace_back();
        area.height = height;
        readArea(r, a, area, where);
    }
    const Json* lamps = r.list(j, "lamps", 12, where);
    for (const Json& l : *lamps) {
        LampSpec& lamp = room.lamps.emplace_back();
        // The room's light colour is final by now, so a lamp without a colour follows the room's
        // override as well as its style.
        lamp.color = room.style.light;
        engine::Vec3 at;
        // The result needs no test: a bad point is already recorded and makes the room fail at the
        // end.
        readFloorPoint(r, l, "at", at, where);
        lamp.x = at.x, lamp.z = at.z;
        r.colour(l, "color", lamp.color, where);
        r.number(l, "intensity", lamp.intensity, 0.0f, 8.0f, where);
        r.number(l, "range", lamp.range, 0.5f, 40.0f, where);
    }
    const Json* props = r.list(j, "props", 96, where);
    for (const Json& p : *props) readProp(r, p, room.props.emplace_back(), where);
    const Json* markers = r.list(j, "markers", 32, where);
    for (const Json& m : *markers) {
        MarkerSpec& marker = room.markers.emplace_back();
        r.text(m, "name", marker.name, where);
        r.text(m, "tag", marker.tag, where);
        r.vec3(m, "at", marker.at, 20.0f, where);
        r.number(m, "turn", marker.turn, -360.0f, 360.0f, where);
        // The tag doubles as the name, so a marker needs only one of the two.
        if (marker.name.empty()) marker.name = marker.tag;
        if (marker.name.empty()) r.fail(where, "a marker has neither name nor tag");
    }
    const Json* devices = r.list(j, "devices", 16, where);
    for (const Json& d : *devices)
        if (!readDevice(r, d, room.devices.emplace_back(), where)) break;
    r.text(j, "doorMarker", room.doorMarker, where);
    // "none" becomes the empty string, which stands for a room without doors; leaving the key out
    // keeps Door1Spawn.
    if (room.doorMarker == "none")
        room.doorMarker.clear();
    else if (room.doorMarker != "Door1Spawn" && room.doorMarker != "Door2Spawn")
        r.fail(where, "doorMarker is none, Door1Spawn or Door2Spawn");
    return !r.failed();
}

}  // namespace

void readProp(DescriptionReader& r, const nlohmann::json& j, PropSpec& prop, const std::string& where) {
    r.text(j, "name", prop.name, where);
    // Set before reading, so a prop without a shape is a box; the text is also used below to pick
    // a default name.
    std::string shape = "box";
    r.text(j, "shape", shape, where);
    if (shape == "box") {
        prop.shape = PropShape::Box;
    } else if (shape == "cylinder") {
        prop.shape = PropShape::Cylinder;
    } else {
        r.fail(where, "unknown prop shape " + shape);
    }
    r.vec3(j, "at", prop.at, 20.0f, where);
    r.vec3(j, "size", prop.size, 20.0f, where);
    // Negated so that a NaN extent fails along with zero and negative ones.
    if (!(prop.size.x > 0 && prop.size.y > 0 && prop.size.z > 0)) r.fail(where, "a prop's size must be positive");
    r.number(j, "turn", prop.turn, -360.0f, 360.0f, where);
    r.text(j, "texture", prop.texture, where);
    r.colour(j, "color", prop.color, where);
    r.colour(j, "emission", prop.emission, where);
    r.flag(j, "solid", prop.solid, where);
    if (prop.name.empty()) prop.name = shape == "cylinder" ? "Cylinder" : "Box";
}

// Returns 0 for an unknown name, which readRoom refuses. The match is exact, so "Corner" is not
// found.
int shapeOfName(std::string_view name) {
    if (name == "deadend") return mapgen::ROOM1;
    if (name == "straight") return mapgen::ROOM2;
    if (name == "corner") return mapgen::ROOM2C;
    if (name == "threeway") return mapgen::ROOM3;
    if (name == "fourway") return mapgen::ROOM4;
    return 0;
}

std::optional<RoomStyles> parseRoomStyles(std::string_view json, std::string* error) {
    Json root = engine::parseUntrustedJson(json);
    DescriptionReader r;
    RoomStyles styles;
    if (root.is_discarded() || !root.is_object() || !root.contains("styles") || !root["styles"].is_object()) {
        r.fail("styles", "not an object with an object of styles");
    } else if (root["styles"].size() > 64) {
        r.fail("styles", "too many styles");
    } else {
        for (const auto& [name, j] : root["styles"].items()) {
            if (!j.is_object()) {
                r.fail("style " + name, "not an object");
                break;
            }
            // Indexing creates the entry with RoomStyle's defaults, and the keys present are then
            // read over them.
            readStyle(r, j, styles[name], "style " + name);
        }
    }
    if (!r.failed()) return styles;
    if (error) *error = r.error();
    return std::nullopt;
}

// The key "rooms" decides the form: with it the text is a list, without it the root object is
// itself the one room. Names are not compared here; buildRooms refuses a room described twice,
// across files as well.
std::optional<std::vector<RoomDescription>> parseRoomFile(std::string_view json, const RoomStyles& styles,
                                                          std::string* error) {
    Json root = engine::parseUntrustedJson(json);
    DescriptionReader r;
    std::vector<RoomDescription> rooms;
    if (root.is_discarded() || !root.is_object()) {
        r.fail("rooms", "not a JSON object");
    } else if (root.contains("rooms")) {
        const Json* list = r.list(root, "rooms", kMaxRooms, "rooms");
        for (const Json& j : *list)
            if (!readRoom(r, j, styles, rooms.emplace_back())) break;
    } else {
        readRoom(r, root, styles, rooms.emplace_back());
    }
    // A room that failed is still in the vector, perhaps half filled, so the list is returned only
    // when nothing failed.
    if (!r.failed()) return rooms;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
