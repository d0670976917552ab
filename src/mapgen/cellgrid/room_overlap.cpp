/*
 * Detects rooms whose mesh boxes intersect and tries to separate them, first by a half turn and
 * then by swapping places with a similar room. Boxes are cached in boxes_, index for index with
 * spawnedRooms, so a room that moves or turns must be measured again before the next test.
 * PreventRoomOverlap fills the cache and hands over to repairOverlap, which undoes each attempt
 * that fails.
 */
#include <algorithm>
#include <string_view>

#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/renderers.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "world/triggers/ambience_room.hpp"

namespace mapgen {
namespace {

// Rooms the repair never moves; others are still tested against them.
bool exempt(std::string_view name) { return name == "checkpoint1" || name == "checkpoint2" || name == "start"; }

// The world box of the box collider on the room's mesh object, from its current
// pose; none when the object carries no box collider.
std::optional<engine::Bounds> boxOf(const Rooms& room) {
    if (!room.obj) return std::nullopt;
    const auto* box = room.obj->getComponent<engine::BoxCollider>();
    if (!box) return std::nullopt;
    return box->bounds();
}

// Reads room.angle, so the angle must be set first. The cached box is stale afterwards until
// remeasure runs.
void turnObject(Rooms& room) { room.transform().setRotation(engine::Quat::euler(0, static_cast<float>(room.angle), 0)); }

}  // namespace

void MapGenerator::FindRoomMesh(Rooms& room) {
    // The room's main mesh object is the one that carries its entry trigger.
    room.obj = nullptr;
    // The first drawn mesh is the fallback when no child carries the trigger; with no drawn mesh
    // at all, obj stays null and the room has no box.
    engine::GameObject* first = nullptr;
    for (engine::Renderer* renderer : room.gameObject().getComponentsInChildren<engine::Renderer>()) {
        if (!renderer->drawnMesh()) continue;
        engine::GameObject& object = renderer->gameObject();
        if (object.getComponent<world::AmbienceRoom>()) {
            room.obj = &object;
            return;
        }
        if (!first) first = &object;
    }
    room.obj = first;
}

// Measures both boxes afresh instead of using the cache, so it needs no measureBoxes call. A room
// without a box overlaps nothing.
bool MapGenerator::RoomsOverlap(const Rooms& a, const Rooms& b) {
    auto boxA = boxOf(a), boxB = boxOf(b);
    return boxA && boxB && boxA->intersects(*boxB);
}

void MapGenerator::measureBoxes() {
    boxes_.assign(spawnedRooms.size(), std::nullopt);
    for (std::size_t i = 0; i < spawnedRooms.size(); ++i) remeasure(i);
}

void MapGenerator::remeasure(std::size_t index) {
    const Rooms* room = spawnedRooms[index].get();
    boxes_[index] = room ? boxOf(*room) : std::nullopt;
}

bool MapGenerator::boxesMeet(std::size_t a, std::size_t b) const {
    return boxes_[a] && boxes_[b] && boxes_[a]->intersects(*boxes_[b]);
}

// Whether a room meets any other that takes part in overlap checks.
bool MapGenerator::overlapsAny(std::size_t index) const {
    for (std::size_t i = 0; i < spawnedRooms.size(); ++i) {
        const Rooms* other = spawnedRooms[i].get();
        if (i == index || !other || other->DisableOverlapCheck) continue;
        if (boxesMeet(index, i)) return true;
    }
    return false;
}

// Moves the record and the object together, then finds the mesh and measures again so the cache
// matches the new pose. Cell (3, 5) stands at 61.5, 0, 102.5 in world units.
void MapGenerator::setPlace(std::size_t index, int x, int z, int angle) {
    Rooms& room = *spawnedRooms[index];
    room.x = x;
    room.z = z;
    room.angle = angle;
    room.transform().setPosition({kCellSize * static_cast<float>(x), 0, kCellSize * static_cast<float>(z)});
    turnObject(room);
    FindRoomMesh(room);
    remeasure(index);
}

void MapGenerator::PreventRoomOverlap(Rooms& room) {
    auto it = std::find_if(spawnedRooms.begin(), spawnedRooms.end(), [&](const auto& h) { return h.get() == &room; });
    if (it == spawnedRooms.end()) return;
    // All boxes are measured up front, because the repair refreshes only the rooms it moves
    // itself.
    measureBoxes();
    repairOverlap(static_cast<std::size_t>(it - spawnedRooms.begin()));
}

void MapGenerator::repairOverlap(std::size_t index) {
    Rooms* roomPtr = spawnedRooms[index].get();
    if (!roomPtr || roomPtr->DisableOverlapCheck || exempt(roomPtr->roomName)) return;
    Rooms& room = *roomPtr;

    bool overlapping = false;
    // Runs through every room without stopping at the first hit, so each overlap gets its log
    // line.
    for (std::size_t i = 0; i < spawnedRooms.size(); ++i) {
        const Rooms* other = spawnedRooms[i].get();
        if (i == index || !other || other->DisableOverlapCheck || !boxesMeet(index, i)) continue;
        engine::logInfo("DetectedOverlap: " + room.roomName + ", " + other->roomName);
        overlapping = true;
    }
    if (!overlapping) return;

    // A straight room keeps its two openings on the same sides after a half turn, so this cannot
    // break a connection, while an off-centre box lands elsewhere.
    if (room.Shape == ROOM2) {
        room.angle += 180;
        turnObject(room);
        FindRoomMesh(room);
        remeasure(index);
        if (!overlapsAny(index)) {
            engine::logInfo("ROOM2 turning succesful! " + room.roomName);
            return;
        }
        room.angle -= 180;
        turnObject(room);
        FindRoomMesh(room);
        remeasure(index);
    }

    // Only a room of equal shape and with the same four zone slots may trade places, since each
    // must fit the openings and zone of the other's cell.
    for (std::size_t i = 0; i < spawnedRooms.size(); ++i) {
        Rooms* other = spawnedRooms[i].get();
        if (i == index || !other || other->DisableOverlapCheck || other->Shape != room.Shape || other->zone != room.zone ||
            exempt(other->roomName))
            continue;
        // Both poses are saved before the first setPlace overwrites one of them; the swap and its
        // undoing both read these copies.
        const int x = room.x, z = room.z, angle = room.angle;
        const int otherX = other->x, otherZ = other->z, otherAngle = other->angle;
        setPlace(index, otherX, otherZ, otherAngle);
        setPlace(i, x, z, angle);
        // Each room is tested against everything but itself, the other one included.
        if (!overlapsAny(index) && !overlapsAny(i)) {
            engine::logInfo("Room re-placing successful! " + room.roomName);
            return;
        }
        // Both rooms go back before the next candidate is tried, so each swap starts from the
        // original layout.
        setPlace(index, x, z, angle);
        setPlace(i, otherX, otherZ, otherAngle);
    }
    engine::logInfo("Couldn't fix overlap issue for room " + room.roomName);
}

}  // namespace mapgen
