#pragma once
// What the door spawner uses of the door record, which belongs to the devices
// subsystem; the door record derives from this.
#include "world/services/devices.hpp"

namespace mapgen {

class GeneratedDoorService : public world::DoorScriptService {
public:
    // Opened by the spawner; slams shut once when the player first comes near.
    bool zev079close = false;
    // Runs the door's duplicate check a second later.
    virtual void CDG() = 0;
};

}  // namespace mapgen
