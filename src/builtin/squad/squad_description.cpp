/*
 * Turns the text of squad.json into a SquadFile, checking it on the way. One DescriptionReader
 * goes through all the section readers and gathers their failures, so most checks record a fault
 * and let reading go on. parseSquadFile asks for the verdict once, at the end, and a partly filled
 * file is therefore never handed out.
 */
#include "builtin/squad/squad_description.hpp"

#include <cmath>

#include "engine/platform/json.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxSoldiers = 12;
constexpr std::size_t kMaxGroups = 32;
constexpr std::size_t kMaxRooms = 128;
constexpr std::size_t kMaxPoints = 16;
// Half the cell is 10.25, so a point may lie up to 1.75 units beyond the cell's edge.
constexpr float kRoomReach = 12;  // a room's own space: the cell is 20.5 across

// The pointer leads into root and is valid only while root lives. Null means the failure is
// already recorded, so the caller just skips that section.
const Json* section(DescriptionReader& r, const Json& root, const char* key) {
    if (!root.contains(key) || !root[key].is_object()) {
        r.fail(key, "missing, or not an object");
        return nullptr;
    }
    return &root[key];
}

// [x, z] on the floor, or [x, y, z].
void readPoint(DescriptionReader& r, const Json& j, float limit, engine::Vec3& out, const std::string& where) {
    // On a failure out keeps its old value. Callers that have just appended an entry are left with
    // a default point, which does no harm because the recorded failure discards the whole file.
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) {
        r.fail(where, "a point is not [x, z] or [x, y, z]");
        return;
    }
    float v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The limit holds for each coordinate by itself, height included, and is tested before the
        // value is narrowed to float.
        if (!j[i].is_number() || std::abs(j[i].get<double>()) > limit) {
            r.fail(where, "a point lies too far out");
            return;
        }
        // With two numbers the second goes to z and y stays 0: [3, -4] becomes (3, 0, -4). Three
        // numbers keep their places.
        v[j.size() == 2 ? i * 2 : i] = j[i].get<float>();
    }
    out = {v[0], v[1], v[2]};
}

void readSoldier(DescriptionReader& r, const Json& j, SoldierDescription& s) {
    const std::string where = "soldier";
    r.text(j, "name", s.name, where);
    if (s.name.empty()) r.fail(where, "the soldier has no name");
    r.text(j, "npcName", s.npcName, where);
    r.number(j, "height", s.height, 0.5f, 3.0f, where);
    r.number(j, "radius", s.radius, 0.1f, 1.0f, where);
    // Each value can be in range while the pair is not: radius 1.0 with height 1.8 gives a width
    // of 2.0 and is refused.
    if (s.radius * 2 > s.height) r.fail(where, "the capsule is wider than it is high");
    readAgent(r, j, s.agent, where);
    readParts(r, j, "body", s.body, where);
    if (s.body.empty()) r.fail(where, "the soldier needs a body");
    // May be empty, unlike the body; buildSoldier then makes no flash object.
    readParts(r, j, "flash", s.flash, where);
    r.vec3(j, "eye", s.eye, 3.0f, where);
    r.number(j, "fieldOfView", s.fieldOfView, 10.0f, 170.0f, where);
    r.number(j, "sightRange", s.sightRange, 16.0f, 1000.0f, where);
    readClips(r, j, s.clips, where);
}

void readSquad(DescriptionReader& r, const Json& j, SquadDescription& s) {
    const std::string where = "squad";
    r.text(j, "name", s.name, where);
    if (s.name.empty()) r.fail(where, "the squad has no name");
    // The number of points is the number of soldiers. Each lies at most 10 units from the squad's
    // origin along each axis.
    for (const Json& p : *r.list(j, "soldiers", kMaxSoldiers, where)) readPoint(r, p, 10.0f, s.places.emplace_back(), where);
    if (s.places.empty()) r.fail(where, "the squad has no soldiers");
}

void readHelicopter(DescriptionReader& r, const Json& j, HelicopterDescription& h) {
    const std::string where = "helicopter";
    r.text(j, "name", h.name, where);
    if (h.name.empty()) r.fail(where, "the helicopter has no name");
    readParts(r, j, "body", h.body, where);
    if (h.body.empty()) r.fail(where, "the helicopter needs a body");
    // Rotor and smoke are optional, and buildHelicopter leaves out the object for an empty one.
    readParts(r, j, "rotor", h.rotor, where);
    readParts(r, j, "smoke", h.smoke, where);
    r.number(j, "rotorSpeed", h.rotorSpeed, 0.0f, 5000.0f, where);
    r.number(j, "crashSpin", h.crashSpin, 0.0f, 5000.0f, where);
}

// A group puts all its points into each of its rooms, so 3 rooms and 2 points make 6 markers. A
// group or room name of the wrong type ends the reading at once, while a bad point is recorded and
// the loop goes on.
void readWayPoints(DescriptionReader& r, const Json& root, std::vector<WayPointGroup>& out) {
    const std::string where = "waypoints";
    for (const Json& g : *r.list(root, "waypoints", kMaxGroups, where)) {
        if (!g.is_object()) {
            r.fail(where, "a group is not an object");
            return;
        }
        WayPointGroup& group = out.emplace_back();
        for (const Json& room : *r.list(g, "rooms", kMaxRooms, where)) {
            if (!room.is_string() || room.get<std::string>().empty()) {
                r.fail(where, "a room name is not a name");
                return;
            }
            group.rooms.push_back(room.get<std::string>());
        }
        for (const Json& p : *r.list(g, "at", kMaxPoints, where)) readPoint(r, p, kRoomReach, group.points.emplace_back(), where);
        if (group.rooms.empty() || group.points.empty()) r.fail(where, "a group needs rooms and points");
        r.flag(g, "elevator", group.elevator, where);
    }
}

}  // namespace

std::optional<SquadFile> parseSquadFile(std::string_view json, std::string* error) {
    Json root = engine::parseUntrustedJson(json);
    DescriptionReader r;
    SquadFile file;
    // Text that does not parse arrives as a discarded value, so this test has to come before any
    // lookup by key.
    if (root.is_discarded() || !root.is_object()) {
        r.fail("squad", "not a JSON object");
    } else {
        if (const Json* j = section(r, root, "soldier")) readSoldier(r, *j, file.soldier);
        if (const Json* j = section(r, root, "squad")) readSquad(r, *j, file.squad);
        if (const Json* j = section(r, root, "helicopter")) readHelicopter(r, *j, file.helicopter);
        readWayPoints(r, root, file.waypoints);
    }
    if (!r.failed()) return file;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
