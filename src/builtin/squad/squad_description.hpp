#pragma once
// The squad as the assets describe it (squad.json): the soldier's model, how
// many soldiers the squad brings and where they stand, the exit's helicopter,
// and the patrol markers the rooms carry.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builtin/creatures/creature_description.hpp"
#include "builtin/rooms/room_description.hpp"
#include "engine/core/math.hpp"

namespace builtin {

struct SoldierDescription {
    std::string name;     // the single soldier's template, which the console spawns
    std::string npcName;  // what the night-vision overlay shows
    float height = 1.8f, radius = 0.35f;
    AgentSpec agent;
    std::vector<PropSpec> body;   // the model, which the soldiers' and creatures' eyes see
    std::vector<PropSpec> flash;  // the muzzle flash, shown while it shoots
    engine::Vec3 eye{0, 1.6f, 0.2f};
    float fieldOfView = 80, sightRange = 40;
    // The name the soldier plays a clip by ("idle", "walk"), and the clip of animations.json.
    std::vector<std::pair<std::string, std::string>> clips;
};

struct SquadDescription {
    std::string name;                 // the squad template, placed at the start marker
    std::vector<engine::Vec3> places;  // one soldier each, from the squad's origin
};

struct HelicopterDescription {
    std::string name;
    std::vector<PropSpec> body, rotor, smoke;
    float rotorSpeed = 720;  // degrees a second
    float crashSpin = 180;   // degrees a second about the vertical while it falls
};

// Markers at points of the rooms named, in each room's own space.
struct WayPointGroup {
    std::vector<std::string> rooms;
    std::vector<engine::Vec3> points;
    bool elevator = false;
};

struct SquadFile {
    SoldierDescription soldier;
    SquadDescription squad;
    HelicopterDescription helicopter;
    std::vector<WayPointGroup> waypoints;
};

// None with the reason, naming the part and field, for anything malformed or out of range.
std::optional<SquadFile> parseSquadFile(std::string_view json, std::string* error);

}  // namespace builtin
