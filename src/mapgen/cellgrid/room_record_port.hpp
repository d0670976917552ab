#pragma once

namespace mapgen {

// Lets the template catalogue read and give room records; call once at start-up.
void registerRoomRecordPort();

}  // namespace mapgen
