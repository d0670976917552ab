#pragma once
// The anomaly chambers' scripts, by the names the room descriptions give them.
#include "events/event_scripts.hpp"

namespace events {

void addChamberScripts(EventScripts& scripts);

}  // namespace events
