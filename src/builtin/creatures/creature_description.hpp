#pragma once
// The creatures as the assets describe them (creatures.json): what kind of
// creature each template is, its model as parts, its collider and agent, the
// clips of animations.json it plays under its own names; and the fittings of
// the old creature's capture room.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builtin/rooms/room_description.hpp"
#include "engine/core/math.hpp"

namespace builtin {

// Which behaviour the template carries.
enum class CreatureKind { Statue, Shy, Doctor, Old, Rolling, Forest, Hunter, Invisible, Darting };

struct AgentSpec {
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;  // degrees a second
    float stoppingDistance = 0;
};

struct CreatureDescription {
    std::string name;  // the template name in the catalogue
    CreatureKind kind = CreatureKind::Statue;
    std::string tag;
    std::string npcName;  // the name the night-vision overlay shows
    // The uniform scale the creature takes when it starts. Parts and sizes
    // below are in world units at that scale, measured from the creature's root.
    float scale = 1;
    float height = 2, radius = 0.4f;  // of the capsule that stops rays and the player
    std::vector<PropSpec> body;       // one body mesh, whose drawing counts as being seen
    std::vector<PropSpec> face;       // the shy creature's face, a mesh of its own
    std::vector<PropSpec> box;        // the statue's capture box, hidden until the capture
    AgentSpec agent;
    // The name the behaviour plays a clip by, and the clip of animations.json.
    std::vector<std::pair<std::string, std::string>> clips;
    std::string decal;  // the old creature's corrosion mark: a picture
};

// The old creature's capture room: what the assets add to that room's template,
// in the room's own space.
struct CaptureRoomDescription {
    std::string room;            // the room template it fits
    std::vector<PropSpec> box;   // the box the magnets move
    engine::Vec3 point1, point2;  // the box's two ends; the captured creature stands at point2
    engine::Vec3 button;         // the femur breaker's button
    engine::Vec3 broadcast;      // the static and the lure subject's voice
    engine::Vec3 magnets;        // the magnets' sounds
    float captureDelay = 3;      // seconds from the end of the lure to the capture
    std::string magnetLever;     // the room's levers by name: the magnets'
    std::string soundLever;      // and the broadcast's
};

// What a room is fitted with for the creatures that live there.
enum class FittingKind {
    Infection,   // the infection chamber's script and its fittings
    Darting,     // the trigger that brings the darting creature into the game
    Hunters,     // sound hunters with the markers of their loop
    Forest,      // the forest's own navigation, its creature, its arrivals and exit doors
    ForestDoor,  // the facility's door into the forest and the places it leads back to
};

struct FittingPoint {
    engine::Vec3 at;
    float turn = 0;  // degrees about the vertical
};

// A room's fittings, in the room's own space: named points (each becomes an
// object of that name), named sets of parts, the creature template it places
// and the room's lever it works, as its kind needs them.
struct RoomFittingDescription {
    FittingKind kind = FittingKind::Darting;
    std::string room;
    std::vector<std::pair<std::string, FittingPoint>> points;
    std::vector<std::pair<std::string, std::vector<PropSpec>>> parts;
    std::string creature;
    std::string lever;

    const FittingPoint* point(std::string_view name) const;
    const std::vector<PropSpec>* partsNamed(std::string_view name) const;
};

struct CreatureFile {
    std::vector<CreatureDescription> creatures;
    std::optional<CaptureRoomDescription> captureRoom;
    std::vector<RoomFittingDescription> fittings;
};

// Pieces of a figure's description the squad's shares: a list of parts under
// the key, the "agent" object and the "clips" object, each optional.
void readParts(DescriptionReader& r, const nlohmann::json& j, const char* key, std::vector<PropSpec>& out,
               const std::string& where);
void readAgent(DescriptionReader& r, const nlohmann::json& j, AgentSpec& agent, const std::string& where);
void readClips(DescriptionReader& r, const nlohmann::json& j, std::vector<std::pair<std::string, std::string>>& clips,
               const std::string& where);

// {"creatures": [...], "captureRoom": {...}}; none with the reason, naming the
// creature and field, for anything malformed or out of range.
std::optional<CreatureFile> parseCreatureFile(std::string_view json, std::string* error);

}  // namespace builtin
