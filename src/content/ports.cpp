/*
 * Keeps one shared port per port type in a static slot; the getter gives null until a port has
 * been set, and its raw pointer owns nothing.
 */
#include "mapgen/api/room_record_port.hpp"

namespace content {

namespace {

template <class Port>
std::shared_ptr<const Port>& slotOf() {
    static std::shared_ptr<const Port> port;
    return port;
}

}  // namespace

void setRoomRecordPort(std::shared_ptr<const RoomRecordPort> port) { slotOf<RoomRecordPort>() = std::move(port); }
const RoomRecordPort* roomRecordPort() { return slotOf<RoomRecordPort>().get(); }

}  // namespace content
