/*
 * Turns the text of creatures.json into plain descriptions, or into one error message and no
 * result. parseCreatureFile() walks the creatures, the optional capture room and the fittings, and
 * passes one DescriptionReader through all the read functions. Problems are recorded in that
 * reader instead of being thrown, so a function may carry on after a failure; the half-filled file
 * is dropped at the end. The builders that use the result rely on the checks made here, above all
 * on the points each kind of fitting must have.
 */
#include "builtin/creatures/creature_description.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/platform/json.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxCreatures = 16;
constexpr std::size_t kMaxParts = 32;
// The message in readClips() spells this limit out as 8, so the two change together.
constexpr std::size_t kMaxClips = 8;

struct KindName {
    const char* name;
    CreatureKind kind;
};
// A new CreatureKind can't be named in the file until it has a row here.
constexpr KindName kKinds[] = {{"statue", CreatureKind::Statue},
                               {"shy", CreatureKind::Shy},
                               {"doctor", CreatureKind::Doctor},
                               {"old", CreatureKind::Old},
                               {"rolling", CreatureKind::Rolling},
                               {"forest", CreatureKind::Forest},
                               {"hunter", CreatureKind::Hunter},
                               {"invisible", CreatureKind::Invisible},
                               {"darting", CreatureKind::Darting}};

constexpr std::size_t kMaxFittings = 16;
// Limits the named points of a fitting and also its named sets of parts; both messages spell out
// 16.
constexpr std::size_t kMaxPoints = 16;
// In the room's own units, for each axis and either sign. The capture room's points use the same
// bound, written out in readCaptureRoom().
constexpr float kPointLimit = 20;

// What a kind of fitting needs, kept as data so that readFitting() checks every kind with the same
// code. The functions that fit the rooms dereference their required points without a test, so a
// point they start to use must be added to its row.
struct FittingName {
    const char* name;
    FittingKind kind;
    // The points and parts a fitting of the kind cannot do without.
    std::vector<const char*> points;
    std::vector<const char*> parts;
    // Whether the fitting must name a creature template.
    bool creature = false;
    // Whether the fitting must name one of the room's levers.
    bool lever = false;
};
// The infection row, for example, ends in false, true: it needs a lever but no creature. The
// hunters row asks for Hunter1 only, since Hunter2 to Hunter4 are optional.
const FittingName kFittingKinds[] = {
    {"infection", FittingKind::Infection, {"teleportPoint", "scientist", "statue1", "statue2", "door", "window", "alarm"},
     {"scientist", "leak"}, false, true},
    {"darting", FittingKind::Darting, {}, {}},
    {"hunters", FittingKind::Hunters, {"Hunter1", "Marker1", "Marker2", "Marker3", "Marker4"}, {}, true},
    {"forest", FittingKind::Forest, {"ZEV860SpawnPoint1", "ZEV860SpawnPoint2", "ZEV860Spawn", "ZEV860Door2", "ZEV860Door3"}, {}, true},
    {"forestDoor", FittingKind::ForestDoor, {"ZEV860Door1", "ZEV860Exit1", "ZEV860Exit2"}, {}},
};

void readCreature(DescriptionReader& r, const Json& j, CreatureDescription& c) {
    r.text(j, "name", c.name, "creature");
    // Built after the name is read, so that every later message says which creature it concerns.
    const std::string where = "creature " + c.name;
    if (c.name.empty()) r.fail(where, "a creature has no name");
    std::string kind;
    r.text(j, "kind", kind, where);
    bool known = false;
    for (const KindName& k : kKinds)
        if (kind == k.name) {
            c.kind = k.kind;
            known = true;
        }
    // The kind keeps its default of Statue here, which does no harm because the failure discards
    // the whole file.
    if (!known) r.fail(where, "unknown kind '" + kind + "'");
    r.text(j, "tag", c.tag, where);
    r.text(j, "npcName", c.npcName, where);
    r.number(j, "scale", c.scale, 0.1f, 100.0f, where);
    r.number(j, "height", c.height, 0.5f, 5.0f, where);
    r.number(j, "radius", c.radius, 0.1f, 1.5f, where);
    // The two round ends of a capsule take up twice the radius. A radius of 0.4 needs a height of
    // at least 0.8; a radius of 1.5 with a height of 2 is refused, as 3 is more than 2.
    if (c.radius * 2 > c.height) r.fail(where, "the capsule is wider than it is high");
    readParts(r, j, "body", c.body, where);
    if (c.body.empty()) r.fail(where, "a creature needs a body");
    readParts(r, j, "face", c.face, where);
    // Depends on the kind having been resolved above.
    if (c.kind == CreatureKind::Shy && c.face.empty()) r.fail(where, "the shy creature needs a face");
    readParts(r, j, "box", c.box, where);
    readAgent(r, j, c.agent, where);
    readClips(r, j, c.clips, where);
    r.text(j, "decal", c.decal, where);
}

}  // namespace

// Appends to `out` and stops at the first entry that isn't an object, leaving the parts read so
// far in place.
void readParts(DescriptionReader& r, const nlohmann::json& j, const char* key, std::vector<PropSpec>& out,
               const std::string& where) {
    for (const Json& p : *r.list(j, key, kMaxParts, where)) {
        if (!p.is_object()) {
            r.fail(where, std::string(key) + " holds a part that is not an object");
            return;
        }
        readProp(r, p, out.emplace_back(), where);
    }
}

void readAgent(DescriptionReader& r, const nlohmann::json& j, AgentSpec& agent, const std::string& where) {
    // Without the object the agent keeps the defaults of AgentSpec, such as a speed of 3.5.
    if (!j.contains("agent")) return;
    const Json& a = j["agent"];
    if (!a.is_object()) {
        r.fail(where, "agent is not an object");
        return;
    }
    r.number(a, "speed", agent.speed, 0.0f, 100.0f, where);
    r.number(a, "acceleration", agent.acceleration, 0.0f, 1000.0f, where);
    r.number(a, "angularSpeed", agent.angularSpeed, 0.0f, 5000.0f, where);
    r.number(a, "stoppingDistance", agent.stoppingDistance, 0.0f, 10.0f, where);
}

void readClips(DescriptionReader& r, const nlohmann::json& j, std::vector<std::pair<std::string, std::string>>& clips,
               const std::string& where) {
    if (!j.contains("clips")) return;
    const Json& named = j["clips"];
    if (!named.is_object() || named.size() > kMaxClips) {
        r.fail(where, "clips is not an object of at most 8 names");
        return;
    }
    // The JSON library keeps an object's keys sorted by default, so the clips come out in key
    // order, not in the order written. The key is the behaviour's name for the clip and the value
    // is the clip it stands for.
    for (auto it = named.begin(); it != named.end(); ++it) {
        std::string clip;
        r.text(named, it.key().c_str(), clip, where);
        if (clip.empty()) r.fail(where, "clip " + it.key() + " names no clip");
        clips.emplace_back(it.key(), clip);
    }
}

namespace {

void readCaptureRoom(DescriptionReader& r, const Json& j, CaptureRoomDescription& room) {
    const std::string where = "captureRoom";
    if (!j.is_object()) {
        r.fail(where, "not an object");
        return;
    }
    r.text(j, "room", room.room, where);
    if (room.room.empty()) r.fail(where, "it names no room");
    readParts(r, j, "box", room.box, where);
    // All five points are required, so each key is tested for presence as well as read.
    for (auto [key, out] : {std::pair{"point1", &room.point1}, {"point2", &room.point2}, {"button", &room.button},
                            {"broadcast", &room.broadcast}, {"magnets", &room.magnets}}) {
        if (!j.contains(key)) r.fail(where, std::string("it has no ") + key);
        r.vec3(j, key, *out, 20.0f, where);
    }
    r.number(j, "captureDelay", room.captureDelay, 0.0f, 60.0f, where);
    for (auto [key, out] : {std::pair{"magnetLever", &room.magnetLever}, {"soundLever", &room.soundLever}}) {
        r.text(j, key, *out, where);
        if (out->empty()) r.fail(where, std::string("it names no ") + key);
    }
}

// [x, y, z] or [x, y, z, turn].
void readPoint(DescriptionReader& r, const std::string& name, const Json& j, FittingPoint& p, const std::string& where) {
    // The shape is checked before any number is taken out, because get<float>() throws on a value
    // that isn't a number.
    const bool shaped = j.is_array() && (j.size() == 3 || j.size() == 4) &&
                        std::all_of(j.begin(), j.end(), [](const Json& n) { return n.is_number(); });
    if (!shaped) {
        r.fail(where, "point " + name + " is not [x, y, z] or [x, y, z, turn]");
        return;
    }
    const float x = j[0].get<float>(), y = j[1].get<float>(), z = j[2].get<float>();
    // The bound itself is allowed: [20, 0, -20, 90] passes with a turn of 90, while [20.5, 0, 0]
    // is refused. The turn has no limit of its own.
    if (std::fabs(x) > kPointLimit || std::fabs(y) > kPointLimit || std::fabs(z) > kPointLimit) {
        r.fail(where, "point " + name + " lies outside -20..20");
        return;
    }
    p.at = {x, y, z};
    if (j.size() == 4) p.turn = j[3].get<float>();
}

// Finds the row of the kind first, then reads whatever points and parts the file names, and last
// checks them against the row.
void readFitting(DescriptionReader& r, const Json& j, RoomFittingDescription& f) {
    if (!j.is_object()) {
        r.fail("fittings", "a fitting is not an object");
        return;
    }
    r.text(j, "room", f.room, "fitting");
    const std::string where = "fitting of room " + f.room;
    if (f.room.empty()) r.fail(where, "it names no room");
    std::string kind;
    r.text(j, "kind", kind, where);
    const FittingName* known = nullptr;
    for (const FittingName& k : kFittingKinds)
        if (kind == k.name) known = &k;
    // Without a row there are no requirements to check, so the rest is not read.
    if (!known) {
        r.fail(where, "unknown kind '" + kind + "'");
        return;
    }
    f.kind = known->kind;
    if (j.contains("points")) {
        const Json& points = j["points"];
        if (!points.is_object() || points.size() > kMaxPoints) {
            r.fail(where, "points is not an object of at most 16 points");
        } else {
            // emplace_back() returns the new pair, and its second half is filled at once, before
            // the next one can move the vector's storage.
            for (auto it = points.begin(); it != points.end(); ++it)
                readPoint(r, it.key(), it.value(), f.points.emplace_back(it.key(), FittingPoint{}).second, where);
        }
    }
    if (j.contains("parts")) {
        const Json& parts = j["parts"];
        if (!parts.is_object() || parts.size() > kMaxPoints) {
            r.fail(where, "parts is not an object of at most 16 sets");
        } else {
            for (auto it = parts.begin(); it != parts.end(); ++it)
                readParts(r, parts, it.key().c_str(), f.parts.emplace_back(it.key(), std::vector<PropSpec>{}).second, where);
        }
    }
    r.text(j, "creature", f.creature, where);
    r.text(j, "lever", f.lever, where);
    // Tests presence only: a point with bad coordinates is in the list too, but readPoint() has
    // already recorded that failure. Names the row doesn't ask for are kept without complaint.
    for (const char* point : known->points)
        if (!f.point(point)) r.fail(where, std::string("it has no point ") + point);
    // A set that is present but empty counts as missing.
    for (const char* part : known->parts)
        if (!f.partsNamed(part) || f.partsNamed(part)->empty()) r.fail(where, std::string("it has no parts ") + part);
    if (known->creature && f.creature.empty()) r.fail(where, "it names no creature");
    if (known->lever && f.lever.empty()) r.fail(where, "it names no lever");
}

}  // namespace

// The pointer leads into the vector and holds until the points are changed.
const FittingPoint* RoomFittingDescription::point(std::string_view name) const {
    for (const auto& [key, p] : points)
        if (key == name) return &p;
    return nullptr;
}

const std::vector<PropSpec>* RoomFittingDescription::partsNamed(std::string_view name) const {
    for (const auto& [key, p] : parts)
        if (key == name) return &p;
    return nullptr;
}

std::optional<CreatureFile> parseCreatureFile(std::string_view json, std::string* error) {
    Json root = engine::parseUntrustedJson(json);
    DescriptionReader r;
    CreatureFile file;
    // A discarded value is how the JSON library reports unparsable text when it doesn't throw.
    if (root.is_discarded() || !root.is_object()) {
        r.fail("creatures", "not a JSON object");
    } else {
        std::set<std::string> names;
        for (const Json& j : *r.list(root, "creatures", kMaxCreatures, "creatures")) {
            if (!j.is_object()) {
                r.fail("creatures", "a creature is not an object");
                break;
            }
            CreatureDescription& c = file.creatures.emplace_back();
            readCreature(r, j, c);
            // insert() gives false for a name already in the set. Names have to be unique because
            // fittings refer to creatures by name.
            if (!r.failed() && !names.insert(c.name).second) r.fail("creature " + c.name, "it is described twice");
        }
        if (root.contains("captureRoom")) readCaptureRoom(r, root["captureRoom"], file.captureRoom.emplace());
        for (const Json& j : *r.list(root, "fittings", kMaxFittings, "fittings")) {
            if (r.failed()) break;
            readFitting(r, j, file.fittings.emplace_back());
        }
    }
    // One failure anywhere rejects the whole file, so callers never get a partly checked
    // description.
    if (!r.failed()) return file;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
