#pragma once
#include "builtin/description_builders.hpp"
#include "events/event_scripts.hpp"

namespace builtin {

// The "events" kind: events.json fits the rooms that earlier kinds built with
// the scripts it names, from the given list.
DescriptionBuilder eventRoomsBuilder(events::EventScripts scripts);

}  // namespace builtin
