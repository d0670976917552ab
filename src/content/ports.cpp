#include "customrooms/api/custom_room_port.hpp"
#include "devices/api/door_siren_port.hpp"
#include "items/api/item_icon_port.hpp"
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

void setItemIconPort(std::shared_ptr<const ItemIconPort> port) { slotOf<ItemIconPort>() = std::move(port); }
const ItemIconPort* itemIconPort() { return slotOf<ItemIconPort>().get(); }

void setCustomRoomPort(std::shared_ptr<const CustomRoomPort> port) { slotOf<CustomRoomPort>() = std::move(port); }
const CustomRoomPort* customRoomPort() { return slotOf<CustomRoomPort>().get(); }

void setDoorSirenPort(std::shared_ptr<const DoorSirenPort> port) { slotOf<DoorSirenPort>() = std::move(port); }
const DoorSirenPort* doorSirenPort() { return slotOf<DoorSirenPort>().get(); }

}  // namespace content
