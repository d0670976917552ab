#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "mapgen/cellgrid/facility_layout.hpp"
#include "mapgen/cellgrid/room_catalogue.hpp"
#include "mapgen/cellgrid/rooms.hpp"

namespace mapgen {

// The cell-grid generator: turns one seed into a facility of three zones, one
// room holder per occupied cell under this object and the chosen room under
// each holder, turned to its neighbours.
class MapGenerator : public engine::Component {
public:
    int randomSeed = 0;
    int MapWidth = 18;
    int MapHeight = 18;
    // The last generation's grid (MapTemp), named-room queues (MapRoom), shape
    // counts and walk plan.
    FacilityLayout layout;
    Zone I_Zone;
    // The base template copied for every cell; carries a room record.
    engine::TemplatePtr roomTemplate;
    // Deactivated when a generation ends.
    engine::Handle<engine::GameObject> roomsObject;
    // The chosen rooms' records in placement order.
    std::vector<engine::Handle<Rooms>> spawnedRooms;

    // Runs one whole generation from randomSeed and hands back to the loading
    // screen. False, with a log line, when the scene lacks what it needs (a grid
    // of a size the layout works for, the base template, the template catalogue).
    bool CreateMap();
    // Zone index (0..2) of a grid row.
    int GetZone(int row) const;
    // Places the holder and the chosen room for one cell at a world position:
    // by name when one is given and a template carries it, else by weight among
    // the templates for the zone number and shape. Returns the chosen room, or
    // none (the holder stays) when no template fits.
    engine::GameObject* CreateRoom(int zone, int shape, float x, float y, float z, std::optional<std::string> name);

    // Which object of a room carries the box that decides overlaps.
    static void FindRoomMesh(Rooms& room);
    // Whether the two rooms' boxes meet; boxes that only touch do.
    static bool RoomsOverlap(const Rooms& a, const Rooms& b);
    // Turns a straight room that overlaps, or exchanges it with a room of the
    // same shape and zones, keeping a change only if it clears every overlap.
    void PreventRoomOverlap(Rooms& room);

private:
    const RoomCatalogue* catalogue();
    void placeRooms(engine::Random& random);
    void reportMissingRooms() const;

    // The repair compares every room with every other, so each room's box is
    // measured once and again only when the repair moves or turns that room.
    void measureBoxes();
    void remeasure(std::size_t index);
    bool boxesMeet(std::size_t a, std::size_t b) const;
    bool overlapsAny(std::size_t index) const;
    void setPlace(std::size_t index, int x, int z, int angle);
    void repairOverlap(std::size_t index);

    std::optional<RoomCatalogue> catalogue_;
    std::vector<std::optional<engine::Bounds>> boxes_;  // by index of spawnedRooms
};

}  // namespace mapgen
