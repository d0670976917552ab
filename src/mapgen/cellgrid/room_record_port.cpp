/*
 * Adapts the Rooms component to the record port of the content layer, so that code there can read
 * and add room records through plain fields without knowing the component type. The adapter holds
 * no state; registering it hands over one shared instance.
 */
#include "mapgen/cellgrid/room_record_port.hpp"

#include <algorithm>
#include <memory>

#include "mapgen/api/room_record_port.hpp"
#include "mapgen/cellgrid/rooms.hpp"

namespace mapgen {
namespace {

class RoomsRecordPort final : public content::RoomRecordPort {
public:
    // All four zone slots are copied out, empty zeros included; an object without a record gives
    // no value.
    std::optional<content::RoomRecordFields> read(const engine::GameObject& object) const override {
        const Rooms* record = object.getComponent<Rooms>();
        if (!record) return std::nullopt;
        return content::RoomRecordFields{record->roomName, std::vector<int>(record->zone.begin(), record->zone.end()),
                                         record->Shape, record->Commonness, record->spawnOnce};
    }

    // Fields the port does not carry, such as Large and DisableOverlapCheck, keep the component's
    // defaults.
    void add(engine::GameObject& object, const content::RoomRecordFields& fields) const override {
        Rooms& record = object.addComponent<Rooms>();
        record.roomName = fields.roomName;
        // A record always holds four zone slots; extra entries are not ours to keep.
        std::copy_n(fields.zone.begin(), std::min(fields.zone.size(), record.zone.size()), record.zone.begin());
        record.Shape = fields.Shape;
        record.Commonness = fields.Commonness;
        record.spawnOnce = fields.spawnOnce;
    }
};

}  // namespace

void registerRoomRecordPort() { content::setRoomRecordPort(std::make_shared<RoomsRecordPort>()); }

}  // namespace mapgen
