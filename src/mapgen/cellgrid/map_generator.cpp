/*
 * Runs a generation from seed to finished rooms. CreateMap checks its inputs, has the layout
 * planned, places the planned cells through CreateRoom, and only after all are turned measures
 * boxes and repairs overlaps. Layout, orientation draws and weighted picks share the world's
 * random generator, so adding, dropping or reordering a draw can change the rooms that follow for
 * the same seed. The list of spawned rooms links the stages: placing fills it, and the repair and
 * the final report go through it.
 */
#include "mapgen/cellgrid/map_generator.hpp"
#include "engine/core/providers.hpp"

#include <cmath>
#include <set>

#include "content/lookup/resources_manager.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "frontend/api/loading_screen_service.hpp"
#include "mapgen/cellgrid/required_rooms.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {
namespace {

using engine::text::formatInt;

// Rounds instead of truncating, so a position that lands a hair below a whole number of cells
// still gives its own cell.
int gridCoordinate(float world) { return static_cast<int>(std::nearbyint(world / kCellSize)); }

}  // namespace

int MapGenerator::GetZone(int row) const { return zoneIndexOfRow(row, MapHeight); }

const RoomCatalogue* MapGenerator::catalogue() {
    // Built on first use and kept until CreateMap resets it, so the returned pointer must not be
    // held across a generation.
    if (!catalogue_) {
        auto* resources = world().findObjectOfType<content::ResourcesManager>();
        if (!resources) return nullptr;
        catalogue_.emplace(world(), resources->Objects);
    }
    return &*catalogue_;
}

bool MapGenerator::CreateMap() {
    engine::logInfo("Generating a map using the seed " + formatInt(randomSeed));
    // The checks come before the old results are cleared: a refused call leaves the last layout
    // and room list as they were.
    if (MapWidth < kMinMapSize || MapHeight < kMinMapSize || MapWidth > kMaxMapSize || MapHeight > kMaxMapSize) {
        engine::logError("Can't generate a " + formatInt(MapWidth) + " by " + formatInt(MapHeight) +
                         " grid: each side must lie between " + formatInt(kMinMapSize) + " and " + formatInt(kMaxMapSize));
        return false;
    }
    if (!roomTemplate) {
        engine::logError("Can't generate a map: the generator has no base room template");
        return false;
    }
    // The catalogue may have changed since the last generation (custom rooms swapped in).
    catalogue_.reset();
    if (!catalogue()) {
        engine::logError("Can't generate a map: the scene holds no template catalogue");
        return false;
    }

    engine::Random& random = world().random();
    spawnedRooms.clear();
    I_Zone = Zone{{13, 7}, false, false};
    // Reseeds the world's generator, so the draws in placeRooms continue the stream where the
    // accepted layout left it.
    layout = layOutFacility(randomSeed, MapWidth, MapHeight, random);
    placeRooms(random);

    // The mesh objects again, now that every room is turned.
    for (auto& room : spawnedRooms)
        if (room) FindRoomMesh(*room);
    measureBoxes();
    for (std::size_t i = 0; i < spawnedRooms.size(); ++i) repairOverlap(i);
    reportMissingRooms();

    if (auto* screen = engine::findProvider<frontend::LoadingScreenService>(world())) screen->RoomSpawned();
    if (roomsObject) roomsObject->setActive(false);
    return true;
}

void MapGenerator::placeRooms(engine::Random& random) {
    for (const PlannedRoom& cell : layout.walk) {
        engine::GameObject* room =
            CreateRoom(cell.zone, cell.shape, kCellSize * static_cast<float>(cell.x), 0, kCellSize * static_cast<float>(cell.y), cell.name);
        // A straight room between left and right neighbours is planned with 90 and 270: it gets
        // 270 when the draw is 1, else 90.
        int angle = cell.angle;
        // The orientation draw is made whether or not a room could be placed, so a
        // gap in the catalogue does not shift the rooms after it.
        if (cell.turn == Turn::Drawn && random.range(0, 3) == 1) angle = cell.angleOnOne;
        // An unturned room keeps the identity rotation from CreateRoom, and its record's angle is
        // not written here.
        if (!room || cell.turn == Turn::Unturned) continue;
        if (Rooms* record = room->getComponent<Rooms>()) record->angle = angle;
        room->transform().setRotation(engine::Quat::euler(0, static_cast<float>(angle), 0));
    }
}

engine::GameObject* MapGenerator::CreateRoom(int zone, int shape, float x, float y, float z, std::optional<std::string> name) {
    // The swap must precede the lookup by name: in the heavy zone the request becomes
    // room4tunnels, in the entrance zone room4z3.
    if (name && zone != kLightZone && *name == "room4info") {
        engine::logInfo("Error: " + *name + " with zone " + formatInt(zone - 1) + " placed in zone " +
                        formatInt(GetZone(gridCoordinate(z))));
        if (zone == kHeavyZone) name = "room4tunnels";
        if (zone == kEntranceZone) name = "room4z3";
    }
    const RoomCatalogue* rooms = catalogue();
    if (!roomTemplate || !rooms) {
        engine::logError("Can't create a room: the base room template or the template catalogue is missing");
        return nullptr;
    }

    const engine::Vec3 position{x, y, z};
    engine::GameObject& holderObject = world().instantiate(roomTemplate, position, engine::Quat::identity(), &transform());
    Rooms* holder = holderObject.getComponent<Rooms>();
    if (!holder) holder = &holderObject.addComponent<Rooms>();
    holder->zone[0] = zone;
    holder->x = gridCoordinate(x);
    holder->y = gridCoordinate(y);
    holder->z = gridCoordinate(z);
    // Holds the requested name for now. The chosen room's tag replaces it below; a holder left
    // without a room keeps the request.
    holder->roomName = name.value_or("");

    const RoomCatalogue::Entry* chosen = name ? rooms->byName(*name) : nullptr;
    // Runs only without a match by name, so adding a template for a planned name can shift the
    // draws of later cells.
    if (!chosen) chosen = rooms->weighted(zone, shape, world().random());
    if (!chosen) {
        engine::logWarning("No room template for zone " + formatInt(zone) + " and shape " + formatInt(shape) +
                           (name ? " (asked for " + *name + ")" : std::string()) + "; cell " + formatInt(holder->x) +
                           ", " + formatInt(holder->z) + " left empty");
        return nullptr;
    }

    engine::GameObject& room = world().instantiate(chosen->templ, position, engine::Quat::identity(), &holderObject.transform());
    room.setActive(true);
    Rooms* record = room.getComponent<Rooms>();
    if (!record) {
        // A custom room that took a built-in room's place was given the record and
        // tag on its catalogue entry only; its copies take them from there.
        record = &room.addComponent<Rooms>();
        engine::copyFields(*chosen->record, *record, Rooms::kTemplateValues);
        room.setTag(chosen->tag);
    }
    // Cells left empty add nothing, so an index here is not an index into the walk.
    spawnedRooms.emplace_back(record);
    holder->roomName = room.tag();
    record->x = holder->x;
    record->y = holder->y;
    record->z = holder->z;
    engine::copyFields(*record, *holder, Rooms::kHolderValues);
    FindRoomMesh(*record);
    return &room;
}

void MapGenerator::reportMissingRooms() const {
    // Collects the tags of rooms that still exist, not the planned names, so a required room
    // replaced by a weighted pick is noticed. The result is only logged; CreateMap still returns
    // true.
    std::set<std::string, std::less<>> placed;
    for (const auto& room : spawnedRooms)
        if (room) placed.insert(room->tag());
    for (const RequiredRoom& required : requiredRooms())
        if (!placed.contains(required.name))
            engine::logError("The facility lacks " + std::string(required.name) + ": no room template carries that tag");
}

}  // namespace mapgen
