#include "mapgen/gridwalk/map_sprite_selector.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "mapgen/gridwalk/grid_walk_pick.hpp"
#include "mapgen/gridwalk/grid_walk_shapes.hpp"
#include "world/room_templates.hpp"

namespace mapgen {
namespace {

using engine::text::formatInt;

std::string listName(int zone, int shape) { return "zone " + formatInt(zone) + ", shape " + formatInt(shape); }

}  // namespace

void MapSpriteSelector::start() {
    rt = world().findComponentWithTag<GridWalkRooms>("Rooms");
    if (!rt) {
        engine::logError("A grid-walk cell found no hub on an object tagged \"Rooms\" and stays empty");
        return;
    }
    PlaceRoom();
}

void MapSpriteSelector::PlaceRoom() {
    if (!rt) return;
    const CellPlacement cell = cellPlacement(up, down, left, right);
    // The spawn room goes first, so a dead end that may take both leaves the
    // checkpoint to a later one.
    if (cell.shape == kWalkDeadEnd && (placeSpawnRoom(cell.angle) || placeCheckpoint(cell.angle))) return;
    if (engine::TemplatePtr room = PickRoomPrefab(cell.shape)) placeCopy(room, cell.angle, false);
}

bool MapSpriteSelector::placeSpawnRoom(int angle) {
    if (rt->sp || !needspawn) return false;
    if (!rt->spawn) {
        engine::logError("The hub holds no spawn room for the grid walk; a dead end takes its next choice");
        return false;
    }
    placeCopy(rt->spawn, angle, true);
    rt->sp = true;
    return true;
}

bool MapSpriteSelector::placeCheckpoint(int angle) {
    for (int entry : checkpointEntries(checkZone)) {
        const auto at = static_cast<std::size_t>(entry);
        // A hub with fewer than four entries simply has no checkpoint there.
        if (at >= rt->checkpoints.size() || !rt->checkpoints[at]) continue;
        const engine::TemplatePtr room = rt->checkpoints[at];
        placeCopy(room, angle, true);
        if (at < rt->checkpoints.size()) rt->checkpoints[at] = nullptr;
        return true;
    }
    return false;
}

engine::TemplatePtr MapSpriteSelector::PickRoomPrefab(int shape) {
    engine::Random& random = world().random();
    std::vector<RoomPrefab>* list = rt ? roomPrefabList(*rt, zone, shape) : nullptr;
    if (!list) {
        // Drawn all the same, so that the cells after this one place what they would have.
        drawBelow(random, 0);
        engine::logError(rt ? "The hub has no grid-walk room list for " + listName(zone, shape)
                            : std::string("A grid-walk room pick has no hub to draw from"));
        return nullptr;
    }
    const std::optional<RoomPrefab> picked = pickRoomPrefab(*list, random);
    if (!picked) {
        engine::logError("The grid-walk room list for " + listName(zone, shape) +
                         " is empty or its chances sum to 0; the cell stays empty");
        return nullptr;
    }
    if (!picked->room) {
        engine::logError("The grid-walk room drawn for " + listName(zone, shape) + " names no template; the cell stays empty");
        return nullptr;
    }
    return picked->room;
}

void MapSpriteSelector::placeCopy(const engine::TemplatePtr& room, int angle, bool activate) {
    engine::Transform& cell = transform();
    engine::GameObject& copy = world().instantiate(room, cell.position(), cell.rotation());
    if (activate) copy.setActive(true);
    copy.transform().setParent(&cell, true);
    // Set while the layout still stands in the X-Y plane: the room's up then
    // points along -z, which the generator's later turn makes the world's up.
    copy.transform().setEulerAngles({static_cast<float>(angle), 270.0f, 90.0f});
}

}  // namespace mapgen
